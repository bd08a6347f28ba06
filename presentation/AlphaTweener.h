#pragma once

#include "presentation/StyledTweener.h"

namespace scrapline {

class Renderer;

/// Fades a renderer on its object and leaves red, green and blue alone. Stored: "StartAlpha", "EndAlpha", "durtion".
class AlphaTweener : public StyledTweener<float> {
public:
    void describe(Description& description) override;
    /// 0 without a target.
    float GetAlpha();

    float StartAlpha = 0, EndAlpha = 0;
    /// Seconds.
    float durtion = 1;

protected:
    /// Null when the object has none.
    virtual Renderer* target() = 0;
    Play forwardPlay() const override { return {StartAlpha, EndAlpha, durtion}; }
    float value() override { return GetAlpha(); }
    void value(float alpha) override;
    bool hasTarget() override { return target() != nullptr; }
    void StartValue() override;
};

} // namespace scrapline
