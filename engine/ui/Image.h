#pragma once

#include "engine/render/PixelGrid.h"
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

    const Sprite* sprite() const { return _sprite; }
    void sprite(const Sprite* sprite) { _sprite = sprite; }
    float fillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void fillAmount(float amount) { _fillAmount = clamp01(amount); }
    /// Makes the rectangle as large as the sprite's `nativeSize`.
    void setNativeSize();

private:
    enum class Fill { None, Horizontal, Vertical, Radial };

    /// The part of the object's rectangle that the sprite takes.
    Rect area() const;
    void drawWhole(Painter& painter, Rect area) const;
    void drawBar(Painter& painter, Rect area, float amount) const;
    void drawSector(Painter& painter, Rect area, float amount) const;

    const Sprite* _sprite = nullptr;
    bool _preserveAspect = false, _tiled = false, _fillReversed = false;
    /// Canvas units to the pixel, for borders and tiles.
    float _borderScale = 1;
    Fill _fill = Fill::None;
    float _fillAmount = 1;
    PixelGrid _grid;
};

} // namespace scrapline
