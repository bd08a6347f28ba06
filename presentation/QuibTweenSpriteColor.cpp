/*
 * Reads and writes the sprite renderer's colour for the blending in StyledTweener, and looks for
 * the renderer on its own object while none is set.
 */
#include "presentation/QuibTweenSpriteColor.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Description.h"

namespace scrapline {

void QuibTweenSpriteColor::describe(Description& description) {
    BaseTweener::describe(description);
    description.field("StartColor", StartColor);
    description.field("EndColor", EndColor);
    description.field("durtion", durtion);
}

SpriteRenderer* QuibTweenSpriteColor::sprite() {
    if (!_sprite)
        _sprite = get<SpriteRenderer>();
    return _sprite;
}

void QuibTweenSpriteColor::sprite(SpriteRenderer* renderer) {
    _sprite = renderer;
}

Color QuibTweenSpriteColor::value() {
    // GetAlpha reads through here too, so it returns 0 without a renderer.
    return sprite() ? sprite()->color() : Color{0, 0, 0, 0};
}

void QuibTweenSpriteColor::value(Color color) {
    // Asked at each write, so a step that finds no renderer is skipped.
    if (sprite())
        sprite()->color(color);
}

} // namespace scrapline
