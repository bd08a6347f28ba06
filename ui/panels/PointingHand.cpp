/*
 * Chooses the hand's scale after each frame, mirroring an axis when the drawing would cross the
 * right or lower edge of the main camera's view.
 */
#include "ui/panels/PointingHand.h"

#include "engine/render/Camera.h"

namespace scrapline {

namespace {

/// From the fingertip, in world units.
constexpr Vec2 reach{1.4f, 1.3f};

} // namespace

void PointingHand::OnAfterFrame() {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    const Rect view = camera->view();
    const Vec3 tip = object()->position();
    // In a view that ends at x = 5, a tip at 4 would reach 5.4, so x is mirrored.
    const Vec3 scale(tip.x + reach.x > view.max().x ? -1 : 1, tip.y - reach.y < view.y ? -1 : 1, 1);
    if (object()->localScale() != scale)
        object()->localScale(scale);
}

} // namespace scrapline
