#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// A bar that shows a value from 0 to 1. Stored: "value", "fill" (the image whose fill amount follows it).
class Slider : public Component {
public:
    void describe(Description& description) override;

    float value() const;
    /// Clamped.
    void value(float value);
};

} // namespace scrapline
