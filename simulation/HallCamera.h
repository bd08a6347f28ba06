#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// Widens the view of the camera on its object until the hall fits across the screen, whatever the screen's shape.
/// Stored: "width", in world units.
class HallCamera : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;

private:
    float _width = 0;
};

} // namespace scrapline
