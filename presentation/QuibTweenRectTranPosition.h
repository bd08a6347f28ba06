#pragma once

#include "presentation/MoveTweener.h"

namespace scrapline {

/// Slides its object's anchored position. Only the way back of `Repeatedly` follows the time scale.
class QuibTweenRectTranPosition : public MoveTweener {
public:
    Vec3 position() const { return object()->anchoredPosition3D(); }

protected:
    Vec3 value() override { return position(); }
    void value(Vec3 position) override { object()->anchoredPosition3D(position); }
    Tween tweenTo(Vec3 end, float seconds, Leg leg) override;
};

} // namespace scrapline
