/*
 * Starts a leg as MoveTweener does, then takes it off the time scale unless it is a Return.
 */
#include "presentation/QuibTweenRectTranPosition.h"

namespace scrapline {

Tween QuibTweenRectTranPosition::tweenTo(Vec3 end, float seconds, Leg leg) {
    const Tween tween = MoveTweener::tweenTo(end, seconds, leg);
    return leg == Leg::Return ? tween : tween.unscaled();
}

} // namespace scrapline
