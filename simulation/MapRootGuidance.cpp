/*
 * Runs the machine's side of the tutorial: it halts the press, sends out one valuable vehicle,
 * points a hand at it and restores the press when the player taps it. The press speed is kept in
 * tempSpeed between these steps, so CheckGuidanceOpen has to come before the tap.
 */
#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "framework/CommonFlowEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "presentation/DropCameraScroll.h"
#include "simulation/MapRoot.h"
#include "simulation/MotionClip.h"
#include "simulation/ProductsBall.h"

namespace scrapline {

namespace {

constexpr float secondsToStopPress = 3, secondsToFollowCar = 6, secondsToLastStep = 5;
constexpr int tutorialCarWorth = 10;
/// The drop view's position that shows the press.
constexpr int pressView = 13665;
constexpr Vec3 handOutOfSight{-20};

} // namespace

void MapRoot::CheckGuidanceOpen() {
    if (!GameDataUtils::IsinGuidance)
        return;
    CommonFlowEventMonitor::_ins->DispatchDBEvent("GuidanceOpenVehicle");
    // Saved now, because the press is set to zero three seconds later.
    tempSpeed = _motionClip->Speed;
    _mScheduler->Schedule(
        this, [this] { _motionClip->Speed = 0; }, secondsToStopPress);
}

void MapRoot::UIMainGuidanceEnd() {
    LensFollowBall = CreateBallOnce();
    CurrentBallData record = LensFollowBall->MCurrentBallData();
    // Works on a copy of the record that is then given back to this one vehicle, whose worth of 5
    // would become 50.
    record.WorthBase *= tutorialCarWorth;
    LensFollowBall->MCurrentBallData(record);
    // Stays false until the hand points at the vehicle and scrolling is on again.
    guidanceBallClick = false;
    _DropCtrl->ScrollMoveSwitch(false);

    const auto pointAtCar = [this] {
        guidanceFigerAnim->object()->position(LensFollowBall->object()->position());
        _DropCtrl->SetPos(pressView);
        _DropCtrl->ScrollMoveSwitch(true);
        guidanceBallClick = true;
    };
    _mScheduler->Schedule(this, pointAtCar, secondsToFollowCar);
}

void MapRoot::OnClickProBallInGuidance() {
    _motionClip->Speed = tempSpeed;
    guidanceFigerAnim->object()->position(handOutOfSight);
    _mScheduler->Schedule(
        this, [this] { guidancethreePoint = true; }, secondsToLastStep);
}

void MapRoot::EndOftheGuidance() {
    // Must be cleared before the loops start, since LoopRandomEventSPApper makes no offers while
    // it is set.
    GameDataUtils::IsinGuidance = false;
    LocalLoopCreateBall();
    LoopRandomEventSPApper();
}

} // namespace scrapline
