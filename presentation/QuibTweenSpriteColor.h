#pragma once

#include "presentation/StyledTweener.h"

namespace scrapline {

class SpriteRenderer;

/// Blends the colour of the sprite renderer on its object; does nothing without one.
/// Stored: "StartColor", "EndColor", "durtion".
class QuibTweenSpriteColor : public StyledTweener<Color> {
public:
    void describe(Description& description) override;
    SpriteRenderer* sprite();
    void sprite(SpriteRenderer* renderer);
    float GetAlpha() { return value().a; }

    Color StartColor{0, 0, 0, 0}, EndColor{0, 0, 0, 0};
    /// Seconds.
    float durtion = 1;

protected:
    Play forwardPlay() const override { return {StartColor, EndColor, durtion}; }
    Color value() override;
    void value(Color color) override;
    bool hasTarget() override { return sprite() != nullptr; }

private:
    Ref<SpriteRenderer> _sprite;
};

} // namespace scrapline
