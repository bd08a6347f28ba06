#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// Spins its object. Stored: "speed".
class AutoRotate : public Component {
public:
    void describe(Description& description) override;
    void OnFrame() override;

    float Speed() const { return speed; }
    void Speed(float degreesPerSecond) { speed = degreesPerSecond; }

    /// Degrees per second, counter-clockwise.
    float speed = 60;
};

} // namespace scrapline
