#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

class Image;

/// A bar that shows a value from 0 to 1. Stored: "value", "fill" (the image whose fill amount follows it).
class Slider : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override { value(_value); }

    float value() const { return _value; }
    /// Clamped.
    void value(float value);

private:
    float _value = 0;
    Ref<Image> _fill;
};

} // namespace scrapline
