#include "presentation/MoveTweener.h"

#include "engine/scene/Description.h"

namespace scrapline {

void MoveTweener::describe(Description& description) {
    BaseTweener::describe(description);
    description.field("Form", Form);
    description.field("To", To);
    description.field("MoveTime", MoveTime);
}

Tween MoveTweener::tweenTo(Vec3 end, float /*seconds*/, Leg leg) {
    return StyledTweener::tweenTo(end, MoveTime, leg);
}

} // namespace scrapline
