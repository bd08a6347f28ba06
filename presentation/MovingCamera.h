#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

struct PointerEvent;

/// Moves the main camera up and down by drags on its object, which needs an `EventTrigger`. Each move of the pointer
/// moves the camera by how far the pointer is from where the drag began. Stored: "dragSpeed", "outerTop", "outerDown".
class MovingCamera : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;

    /// World units for an offset of one screen height.
    float dragSpeed = 2;
    /// The camera's y may pass these by one move.
    float outerTop = 62, outerDown = 0.8f;

private:
    void mBeginDrag(const PointerEvent& data);
    void MOnDrag(const PointerEvent& data);
    void mEndDrag(const PointerEvent& /*data*/) {}

    Vec2 dragOrigin{0};
};

} // namespace scrapline
