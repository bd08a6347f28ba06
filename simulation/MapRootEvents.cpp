/*
 * Drives the timed events of the map and the effect of the special buff on the machine. The moving
 * prop and the buff offers run on timers that check their conditions and then schedule the next
 * step themselves. A running special buff overrides the spawn period, the speeds, the glow and the
 * time scale, and undoing it takes these back from the part records, so upgrades bought meanwhile
 * are kept.
 */
#include "data/GameDataUtils.h"
#include "engine/core/Time.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/DPlateing.h"
#include "simulation/LineState.h"
#include "simulation/MapRoot.h"
#include "simulation/MotionClip.h"
#include "simulation/ProjectSpecific.h"

#include <algorithm>

namespace scrapline {

namespace {

constexpr std::string_view fadeKey = "RandomOutSomeTime";
constexpr int firstLevelWithEvents = 3;
/// "Firepower" cuts the spawn period to this share, but not below the floor.
constexpr float firepowerPeriodShare = 0.2f, firepowerPeriodFloor = 0.5f;
/// How much higher the saws divide, and how much faster time runs, under "Lubricant" and "Firepower".
constexpr float divisionPointLift = 0.3f, buffTimeScale = 2;

bool eventsUnlocked() {
    return GameDataUtils::_currentLevel() >= firstLevelWithEvents;
}

void dropLater(LogicScheduler& scheduler, ProjectSpecific* prop, float seconds) {
    scheduler.Schedule(
        prop, [prop] { prop->movingBall(); }, seconds);
}

} // namespace

// Below the required level this tries again each second, so the prop's first start delay counts
// from the moment the level is found to be reached.
void MapRoot::RandomInFirst() {
    if (eventsUnlocked())
        dropLater(*_mScheduler, _projectSpecific, GameDataUtils::_randomContent.StartTime);
    else
        schedule(&MapRoot::RandomInFirst, 1);
}

void MapRoot::RandomOutSomeTime() {
    if (eventsUnlocked())
        schedule(&MapRoot::RandomComeAgain, GameDataUtils::_randomContent.FadeTime, fadeKey);
    else
        schedule(&MapRoot::RandomOutSomeTime, 1);
}

void MapRoot::RandomComeAgain() {
    // Clears the fade timer that led here before the prop is stopped and its next run is set.
    _mScheduler->UnSchedule(fadeKey);
    _projectSpecific->StopMovingBall();
    dropLater(*_mScheduler, _projectSpecific, GameDataUtils::_randomContent.InterValTime);
}

void MapRoot::LoopRandomEventSPApper() {
    if (!GameDataUtils::IsinGuidance) {
        const bool slotEmpty = GameDataUtils::_AllBuffsList[BuffSlot::Special].duration <= 0;
        const RandomContentSp& settings = GameDataUtils::_randomContentSP;
        bool offer = false;
        // Subscribers get the offer on each pass while the special slot is empty and the award
        // panel is closed, with no video needed.
        if (GameDataUtils::subscribedCount > 0) {
            offer = slotEmpty && !isInAwardRandomBuffPanel;
        } else {
            // Each due time lies one StartTimeMult later than the last. With a StartTime of 60 and
            // a StartTimeMult of 30, offers fall due at 60, 90 and 120 passes.
            const float dueAt = settings.StartTime + settings.StartTimeMult * static_cast<float>(appearTime);
            if (slotEmpty && _currentEventSPApper >= dueAt) {
                offer = SDKSupervisorDemo::_ins->HasVideoADS();
                // Counts the due time as used even if no video was ready, so the next try waits
                // for the following due time.
                ++appearTime;
            }
            ++_currentEventSPApper;
        }
        if (offer)
            CEventMonitor<CEventObj>::DisPatchEvent("AppearSpBUff");
    }
    schedule(&MapRoot::LoopRandomEventSPApper, 1, "LoopRandomEventSPApper");
}

void MapRoot::ActualizeRandomSPBuff() {
    // SpOutPut sets a fixed period. Firepower takes a fifth of the part's value, so 4 gives 0.8,
    // while 2 would give 0.4 and is raised to 0.5.
    if (SpecialBuff::runs(SpecialBuff::SpOutPut))
        GameDataUtils::LoopCreateBallTime = GameDataUtils::_randomContentSP.SpOutPutData;
    else if (SpecialBuff::runs(SpecialBuff::Firepower))
        GameDataUtils::LoopCreateBallTime =
            std::max(partValue(DrivenPart::OutputEfficiency) * firepowerPeriodShare, firepowerPeriodFloor);
    if (!SpecialBuff::holdsTopSpeed())
        return;

    // A pending boost timer would otherwise lower the speed or end the yellow look in the middle
    // of the buff.
    cancelBoostTimers();
    endTopSpeed();
    // The press would otherwise end the buff's speed with the stroke that ends a hold.
    isUpPress2 = false;
    // Starts from the stored part value and not from the current point, so applying the buff twice
    // does not lift it twice.
    _dPlateing->_DPlateingDivisionPoint = GameDataUtils::teenthClipPosData._mPartData + divisionPointLift;
    _motionClip->Speed = fullPressSpeed();
    setSawSpeed(topSawSpeed);
    Time::timeScale(buffTimeScale);
    setGlow(1);
    showTopSpeed(true);
}

void MapRoot::RecoverRandomSPBuff() {
    // The slot must still hold the ending buff's name here, since the name decides what is given
    // back.
    const std::string& kind = GameDataUtils::_AllBuffsList[BuffSlot::Special].StrID;
    if (kind == SpecialBuff::SpOutPut || kind == SpecialBuff::Firepower)
        GameDataUtils::LoopCreateBallTime = partValue(DrivenPart::OutputEfficiency);
    if (kind != SpecialBuff::Lubricant && kind != SpecialBuff::Firepower)
        return;

    _dPlateing->_DPlateingDivisionPoint = GameDataUtils::teenthClipPosData._mPartData;
    _motionClip->Speed = partValue(DrivenPart::PressSpeed);
    setSawSpeed(partValue(DrivenPart::CrusherSpeed));
    setGlow(0);
    btnCount = 0;
    Time::timeScale(1);
}

} // namespace scrapline
