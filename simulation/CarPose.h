#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// Tilts a car's picture to the ramp or the cars under it, and levels it in the air. To the physics a car is a circle
/// that does not turn. Stored: "rampLayer", "carLayer".
class CarPose : public Component {
public:
    void describe(Description& description) override;
    void OnFrame() override;

private:
    void turnToward(float degrees, float degreesPerSecond);

    int _rampLayer = 0, _carLayer = 0;
};

} // namespace scrapline
