/*
 * Looks up the two check points and signs once, then flashes a sign by playing its tween forward
 * and scheduling the reverse.
 */
#include "simulation/WarningLines.h"

#include "presentation/QuibTweenSpriteAlpha.h"
#include "simulation/GameController.h"

namespace scrapline {

namespace {

constexpr float secondsLit = 2;

} // namespace

void WarningLines::OnCreate() {
    _mWarningPoint0 = bind("LineUp/CheckPoint")->position();
    _mWarningPoint1 = bind("LineDown/CheckPoint")->position();
    _mspriteRenderer0 = bind<QuibTweenSpriteAlpha>("SpriteUp");
    _mspriteRenderer1 = bind<QuibTweenSpriteAlpha>("SpriteDown");
}

void WarningLines::ShowWarningEffect(int index) {
    sign(index)->PlayForward();
    HideWarningEffect(index, secondsLit);
}

void WarningLines::HideWarningEffect(int index, float duration) {
    // Each sign has its own key, so rescheduling one leaves the other's fade waiting. Shown at 0 s
    // and again at 1.5 s, a sign fades at 3.5 s.
    const std::string_view key = index == 0 ? "HideWarningEffect0" : "HideWarningEffect1";
    LogicScheduler& scheduler = GameController::_instance->mLogicScheduler;
    scheduler.UnSchedule(key);
    scheduler.Schedule(
        this, [this, index] { sign(index)->PlayReverse(); }, duration, key);
}

} // namespace scrapline
