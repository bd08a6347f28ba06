/*
 * Turns taps and holds on the speed button into a boost of the press, the saws, the glow and the
 * time scale. Taps raise btnCount, timers lower it again, and AccelerateAction turns its share of
 * the maximum into speeds. A tap beyond the maximum starts a timed top speed, after which the
 * count falls back step by step to the normal state. Each press cancels both timers before it sets
 * one, so a fall and a top speed do not run side by side.
 */
#include "data/GameDataUtils.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "simulation/BallsCollector.h"
#include "simulation/DPlateing.h"
#include "simulation/GameController.h"
#include "simulation/LineState.h"
#include "simulation/MapRoot.h"
#include "simulation/MotionClip.h"
#include "simulation/ProjectOutPosList.h"

namespace scrapline {

namespace {

constexpr std::string_view fallKey = "loopClickCount", topSpeedKey = "CountTimeToColdDown";
constexpr float fallPerSecond = 2;
/// Up to these part levels the top of the boost is a fixed speed, which is more than the parts would give.
constexpr int lastWeakPressLevel = 4, lastWeakSawLevel = 17;
constexpr float weakPressTopSpeed = 6.5f;

float topLevel() {
    return static_cast<float>(GameDataUtils::_accelerate._MaxClick);
}

float boostedPressSpeed(float share) {
    // A normal speed of 4, a share of 0.5 and a limit multiple of 1 give 4 + 2 = 6.
    const float normal = partValue(DrivenPart::PressSpeed);
    return normal + share * normal * GameDataUtils::_accelerate._PressLimitMultiple;
}

void playOutput(Animator* output, bool fast) {
    output->play(fast ? "outSprite001_1" : "outSprite001", 0);
}

} // namespace

void MapRoot::AddSpeedBtnClick(bool isLongPress, bool isPress) {
    // The buff already runs the machine at top speed, and a press would start timers that take it
    // away.
    if (SpecialBuff::holdsTopSpeed())
        return;
    if (isLongPress) {
        isUpPress2 = !isPress;
        isPress1 = isPress;
        _motionClip->isShark |= isPress;
        _motionClip->isClose = isPress;
        // Both the start and the end of a hold set the count to the maximum, so the fall after
        // letting go begins from the top.
        btnCount = topLevel();
        endTopSpeed();
    } else {
        ++btnCount;
    }
    cancelBoostTimers();
    ++Boost_Num;

    // With a _MaxClick of 10, the tenth tap reaches full speed and still falls back as usual. The
    // eleventh starts the timed top speed, and the count is set back to 10.
    if (btnCount <= topLevel()) {
        schedule(&MapRoot::loopClickCount, GameDataUtils::_accelerate._ReduceTime, fallKey);
        AccelerateAction();
        return;
    }
    btnCount = topLevel();
    showTopSpeed(true);
    // Further taps renew the timer but keep the first start time, so the whole stretch is counted
    // as one.
    if (!isTopSpeed) {
        topSpeedTime = GameController::NowTimeIndex();
        isTopSpeed = true;
    }
    schedule(&MapRoot::CountTimeToColdDown, GameDataUtils::_accelerate._MaxKeepTime, topSpeedKey);
}

void MapRoot::AccelerateAction() {
    const float share = btnCount / topLevel();
    // Exact comparison works because the count moves in whole steps or is set to this very value.
    const bool atTop = btnCount == topLevel();
    setGlow(share);
    PlayProjectOutAnimator(share);
    // The game runs at up to double speed. A share of 0.5 gives 1.5.
    Time::timeScale(1 + share);
    _motionClip->Speed = atTop ? fullPressSpeed() : boostedPressSpeed(share);
    // Above that part level the boost leaves the saws at their own speed.
    if (partLevel(DrivenPart::CrusherSpeed) <= lastWeakSawLevel)
        setSawSpeed(atTop ? topSawSpeed : partValue(DrivenPart::CrusherSpeed));
}

float MapRoot::fullPressSpeed() {
    return partLevel(DrivenPart::PressSpeed) <= lastWeakPressLevel ? weakPressTopSpeed : boostedPressSpeed(1);
}

void MapRoot::loopClickCount() {
    AccelerateAction();
    // While the button is held the count stays, but the loop goes on and applies the speeds again.
    if (!isPress1)
        btnCount -= fallPerSecond;
    if (btnCount <= 0)
        SetMotionAndPlateingState();
    else
        schedule(&MapRoot::loopClickCount, 1, fallKey);
}

void MapRoot::CountTimeToColdDown() {
    // The count is still at the maximum here. It starts to fall when the timer set below runs out.
    endTopSpeed();
    if (!GameDataUtils::isHasGuidedScore)
        ++GameDataUtils::CountTimeToColdDownTime;
    showTopSpeed(false);
    schedule(&MapRoot::loopClickCount, GameDataUtils::_accelerate._ReduceTime, fallKey);
}

void MapRoot::endTopSpeed() {
    // Lets callers end the top speed without knowing whether it runs, and keeps its time from
    // being added twice.
    if (!isTopSpeed)
        return;
    isTopSpeed = false;
    GameDataUtils::_achievementBuriedPoint._BoostTime += GameController::NowTimeIndex() - topSpeedTime;
}

void MapRoot::SetMotionAndPlateingState() {
    btnCount = 0;
    Time::timeScale(1);
    _motionClip->Speed = partValue(DrivenPart::PressSpeed);
    _dPlateing->_DPlateingDivisionPoint = GameDataUtils::teenthClipPosData._mPartData;
    setGlow(0);
    PlayProjectOutAnimator(0);
}

void MapRoot::cancelBoostTimers() {
    _mScheduler->UnSchedule(fallKey);
    _mScheduler->UnSchedule(topSpeedKey);
}

void MapRoot::setGlow(float alpha) {
    _dPlateing->SetTeethAlpha(alpha);
    _motionClip->SetColorAlpha(alpha);
    _ballsCollector->OnGlowAlphaChange(alpha);
}

void MapRoot::showTopSpeed(bool on) {
    if (on) {
        _dPlateing->SetTeethYellow();
        _motionClip->SetColorYellow();
    } else {
        _dPlateing->SetTeethNormal();
        _motionClip->SetColorNormal();
    }
}

void MapRoot::PlayProjectOutAnimator(float alpha) {
    // A share of exactly 0.5 still counts as normal. The flag is kept for
    // PlayerRandomBuffAnimator.
    isSppedUp = alpha > 0.5f;
    for (Animator* output : _projectOutPosList->outSpriteAnimator)
        playOutput(output, isSppedUp);
}

void MapRoot::PlayerRandomBuffAnimator(int outPutIndex) {
    const auto& outputs = _projectOutPosList->outSpriteAnimator;
    // An index past the last animator is ignored.
    if (outPutIndex >= std::ssize(outputs))
        return;
    const std::string& special = GameDataUtils::_AllBuffsList[BuffSlot::Special].StrID;
    // The two buffs that shorten the spawn period show the fast animation even without a boost.
    playOutput(outputs[outPutIndex],
               isSppedUp || special == SpecialBuff::SpOutPut || special == SpecialBuff::Firepower);
}

} // namespace scrapline
