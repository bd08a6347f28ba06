#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// Tilts a car's picture to the ramp under it and levels it in the air. To the physics a car is a circle that does not
/// turn, which keeps piles from locking up. Stored: "rampLayer".
class CarPose : public Component {
public:
    void describe(Description& description) override;
    void OnFrame() override;

private:
    int _rampLayer = 0;
};

} // namespace scrapline
