/*
 * Stores the two scales and the duration, and starts legs with animTime whatever seconds are
 * passed in.
 */
#include "presentation/QuibTweenScale.h"

#include "engine/scene/Description.h"

namespace scrapline {

void QuibTweenScale::describe(Description& description) {
    BaseTweener::describe(description);
    description.field("formScale", formScale);
    description.field("toScale", toScale);
    description.field("animTime", animTime);
}

Tween QuibTweenScale::tweenTo(Vec3 end, float /*seconds*/, Leg leg) {
    const Tween tween = StyledTweener::tweenTo(end, animTime, leg);
    // Loop, Repeatedly and PingPong never pass Once, so their legs stay on the time scale.
    return leg == Leg::Once ? tween.unscaled() : tween;
}

} // namespace scrapline
