/*
 * Hands AlphaTweener the sprite renderer to fade; while the reference is null, each call looks for
 * one on the object again.
 */
#include "presentation/QuibTweenSpriteAlpha.h"

#include "engine/render/SpriteRenderer.h"

namespace scrapline {

SpriteRenderer* QuibTweenSpriteAlpha::sprite() {
    if (!_sprite)
        _sprite = get<SpriteRenderer>();
    return _sprite;
}

void QuibTweenSpriteAlpha::sprite(SpriteRenderer* renderer) {
    _sprite = renderer;
}

Renderer* QuibTweenSpriteAlpha::target() {
    return sprite();
}

} // namespace scrapline
