#pragma once

#include "presentation/MoveTweener.h"

namespace scrapline {

/// Turns its object's orientation in the world, the shorter way. The z of an end is the angle: `"To": [0, 0, 90]`.
class QuibTweenLocalRotation : public MoveTweener {
public:
    /// Does nothing once the component has played in either direction.
    void PlayForward() override;
    float rotation() const { return object()->rotation(); }

protected:
    Vec3 value() override { return {0, 0, rotation()}; }
    void value(Vec3 angles) override { object()->rotation(angles.z); }
    Tween tweenTo(Vec3 end, float seconds, Leg leg) override;

private:
    Tween mtweener;
};

} // namespace scrapline
