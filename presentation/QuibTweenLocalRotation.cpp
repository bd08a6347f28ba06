/*
 * Turns an end angle into the equivalent one nearest the present rotation before the tween starts.
 */
#include "presentation/QuibTweenLocalRotation.h"

namespace scrapline {

void QuibTweenLocalRotation::PlayForward() {
    if (!mtweener)
        MoveTweener::PlayForward();
}

Tween QuibTweenLocalRotation::tweenTo(Vec3 end, float seconds, Leg leg) {
    // From 350 to an end of 10 the difference is 20, so the tween runs to 370 and not back through
    // 180.
    const float nearestEnd = rotation() + deltaAngle(rotation(), end.z);
    mtweener = MoveTweener::tweenTo({0, 0, nearestEnd}, seconds, leg);
    return mtweener;
}

} // namespace scrapline
