#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace scrapline {

/// A sprite, or a plain colour without one; nine-sliced when the sprite has a border.
/// Stored: "sprite", "preserveAspect", "tiled", "borderScale", "fill" ("None", "Horizontal", "Vertical", "Radial"),
/// "fillAmount", "fillReversed". Fills run from the left, from the bottom, and clockwise from the top.
class Image : public Graphic {
public:
    void describe(Description& description) override;
    void draw(Painter& painter) override;

    const Sprite* sprite() const;
    void sprite(const Sprite* sprite);
    float fillAmount() const;
    /// Clamped to 0..1.
    void fillAmount(float amount);
    /// Makes the rectangle as large as the sprite, one canvas unit to the pixel.
    void setNativeSize();
};

} // namespace scrapline
