/*
 * Fits a canvas to what its camera shows and draws the widgets below it. Drawing goes depth first:
 * each branch works out its clip and opacity from its own groups and masks, draws its renderers,
 * then its children, and puts the painter back as it found it. Branches that want to be on top are
 * collected on the way and drawn in a second pass. World positions are right only after `fit()`,
 * so drawing and `screenToWorld` call it first.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/PixelGrid.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace scrapline {

namespace {

Vec2 screenSize() {
    return Vec2(Device::screenWidth(), Device::screenHeight());
}

/// Shrinks a pressed widget about its centre for just as long as it is being drawn, so that clips, layouts and the
/// pointer never see the change.
class PressedLook {
public:
    // Scaling happens about the pivot, so the object is also moved by what its centre would drift.
    // With the centre 50 units right of the pivot and a factor of 0.9, the centre would land at
    // 45, and the position moves by 5 to make up for it.
    explicit PressedLook(SceneObject& object) : _object(object), _factor(Pointer::pressedLook(&object)) {
        if (_factor == 1)
            return;
        _scale = object.localScale();
        _position = object.anchoredPosition();
        const Vec2 toCenter = rotated(object.rect().center() * Vec2(_scale), object.localRotation());
        object.localScale(_scale * _factor);
        object.anchoredPosition(_position + toCenter * (1 - _factor));
    }
    ~PressedLook() {
        if (_factor == 1)
            return;
        // Puts back the saved values rather than dividing by the factor, so no rounding error
        // builds up from frame to frame.
        _object.localScale(_scale);
        _object.anchoredPosition(_position);
    }

private:
    SceneObject& _object;
    float _factor;
    Vec3 _scale{1};
    Vec2 _position{0};
};

/// Branches that ask to be on top are left out and added to `onTop`, if that is given.
void drawBranch(SceneObject& object, Painter& painter, std::vector<SceneObject*>* onTop);

/// Scrolled content moves in whole pixels, or each widget on it would jump to the next pixel at a moment of its own.
void drawOnWholePixels(SceneObject& object, Painter& painter, std::vector<SceneObject*>* onTop) {
    const Vec2 outerNudge = painter.nudge();
    const Vec2 pixel = painter.worldToPixels().point(object.worldMatrix().origin);
    // The whole branch shifts by one amount: an origin at pixel 10.3 whose nearest is 10 adds -0.3
    // to the nudge already there.
    painter.nudge(outerNudge + PixelGrid::nearest(pixel) - pixel);
    drawBranch(object, painter, onTop);
    painter.nudge(outerNudge);
}

void drawBranch(SceneObject& object, Painter& painter, std::vector<SceneObject*>* onTop) {
    // Must come before the first use of the world matrix and live until the return, so that the
    // children shrink along with the object.
    const PressedLook look(object);
    const Rect outerClip = painter.clip();
    const float outerOpacity = painter.opacity();
    Rect clip = outerClip;
    float opacity = outerOpacity;
    for (const auto& component : object.components()) {
        if (!component->running())
            continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            // Leaves before the painter has been touched. In the second pass `onTop` is null, so
            // such a group is drawn where it stands, also when it is nested in another one.
            if (group->drawnOnTop && onTop) {
                onTop->push_back(&object);
                return;
            }
            // Groups multiply: 0.5 inside 0.5 draws at 0.25.
            opacity *= clamp01(group->alpha);
        } else if (dynamic_cast<const RectMask*>(component.get())) {
            clip = clip.intersection(object.worldMatrix().bounds(object.rect()));
        }
    }
    if (opacity <= 0 || clip.width <= 0 || clip.height <= 0)
        return;

    const bool clips = clip != outerClip;
    if (clips)
        painter.clip(clip);
    painter.opacity(opacity);
    // A canvas is itself a renderer on the root of its branch. Without the `drawsChildren` test it
    // would call its own `draw` again without end.
    for (const auto& component : object.components())
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()))
            if (renderer->running() && !renderer->drawsChildren())
                renderer->draw(painter);
    for (const auto& child : object.children())
        if (child->active())
            (clips ? drawOnWholePixels : drawBranch)(*child, painter, onTop);
    painter.opacity(outerOpacity);
    if (clips)
        painter.clip(outerClip);
}

} // namespace

void Canvas::describe(Description& description) {
    Renderer::describe(description);
    description.field("referenceSize", _referenceSize);
}

void Canvas::OnCreate() {
    Renderer::OnCreate();
    UiSystem::current().add(this);
    fit();
}

void Canvas::draw(Painter& painter) {
    fit();
    std::vector<SceneObject*> onTop;
    drawBranch(*object(), painter, &onTop);
    // The painter has its first clip and opacity back by now, which is why these branches escape
    // the fading and cutting of their parents.
    for (SceneObject* branch : onTop)
        drawBranch(*branch, painter, nullptr);
}

Camera* Canvas::camera() const {
    return _camera ? _camera.get() : Camera::main();
}

void Canvas::camera(Camera* camera) {
    _camera = camera;
    fit();
}

Rect Canvas::view() const {
    const Camera* through = camera();
    return through ? through->view() : Rect::between(Vec2(0), screenSize());
}

void Canvas::fit() {
    const Vec2 screen = screenSize();
    // The larger ratio wins, so that both sides of the reference fit. For 1080 x 1920 on a screen
    // of 540 x 1200 the ratios are 2 and 1.6, and the canvas becomes 1080 x 2400.
    const Vec2 size = screen * std::max(_referenceSize.x / screen.x, _referenceSize.y / screen.y);
    const Rect shown = view();
    // One factor for all axes, taken from the height, keeps widgets undistorted. In the example
    // above, without a camera, it is 1200 / 2400 = 0.5.
    const Vec3 scale(shown.height / size.y);

    // Each change makes every widget work out its place again, so only real ones are made.
    SceneObject* root = object();
    if (root->sizeDelta() != size)
        root->sizeDelta(size);
    if (root->localScale() != scale)
        root->localScale(scale);
    if (Vec2(root->position()) != shown.center())
        root->position({shown.center(), 0});
}

Vec2 Canvas::screenToWorld(Vec2 screenPoint) {
    fit();
    const Rect shown = view();
    // A point keeps its share of the way across: a quarter of the screen's width becomes a quarter
    // of the view's.
    return shown.min() + shown.size() * screenPoint / screenSize();
}

void CanvasGroup::describe(Description& description) {
    Component::describe(description);
    description.field("alpha", alpha);
    description.field("interactable", interactable);
    description.field("blocksRaycasts", blocksRaycasts);
    description.field("drawnOnTop", drawnOnTop);
}

} // namespace scrapline
