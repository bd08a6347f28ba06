#pragma once

#include "presentation/AlphaTweener.h"

namespace scrapline {

class SpriteRenderer;

/// Fades the sprite renderer on its object; does nothing without one.
class QuibTweenSpriteAlpha : public AlphaTweener {
public:
    SpriteRenderer* sprite();
    void sprite(SpriteRenderer* renderer);

protected:
    Renderer* target() override;

private:
    Ref<SpriteRenderer> _sprite;
};

} // namespace scrapline
