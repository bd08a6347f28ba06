/*
 * Drives the two jaws through a repeating stroke by scheduling its own next step. Each step moves
 * the stroke's time, turns the curve's value there into a distance from the middle, and places the
 * planes at plus and minus that distance. The layout for a size sets the distance limits and the
 * height that the steps then use, so it takes effect at the jaws' present point in the stroke. The
 * loop holds still while the press is held at time 0, and ends when the map reports `CrushBlock`.
 */
#include "simulation/MotionClip.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/MSoundManager.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/BoostGlow.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"

#include <algorithm>
#include <array>

namespace scrapline {

namespace {

/// Less than a logic frame, so it means the next one.
constexpr float stepDelay = 0.01f;
constexpr float strokePerSpeed = 0.01f;

/// The speeds from which the second, third and fourth pair of sounds are played.
constexpr std::array soundSpeeds{1.2f, 2.25f, 5.4f};
using Sounds = std::array<std::string_view, soundSpeeds.size() + 1>;
constexpr Sounds pushSounds{"MotionPush0", "MotionPush1", "MotionPush2", "MotionPush3"};
constexpr Sounds backSounds{"MotionBack0", "MotionBack1", "MotionBack2", "MotionBack3"};
constexpr float soundVolume = 0.35f;

// The layout at size 1, and how it changes per unit of size above that.
constexpr float openDistance = 4.6f, jawTravel = 2, risePerSize = 0.5f;
constexpr float bodyDistance = 2.81f, bodyShiftPerSize = 0.25f / 1.4f, bodyDrop = 0.01f, bodyDepth = 1;
constexpr float bodyScale = 0.281f;

// `upper_bound` finds the first threshold above the speed, so a speed equal to a threshold already
// moves up: 2 gives index 1, 2.25 gives 2, and 5.4 or more gives 3, the last entry. The thresholds
// must stay ascending.
void playFor(float speed, const Sounds& sounds) {
    MSoundManager::PlaySound(sounds[std::ranges::upper_bound(soundSpeeds, speed) - soundSpeeds.begin()], soundVolume);
}

} // namespace

void MotionClip::describe(Description& description) {
    Component::describe(description);
    description.field("_curves", _curves);
}

void MotionClip::OnCreate() {
    ClipPlaneTran = bind("ClipPlane");
    ClipPlaneTran1 = bind("ClipPlane (1)");
    pressBody = bind("PressBody_1");
    pressBody2 = bind("PressBody_1 (1)");
    ClipPoint = ClipPlaneTran->bind("ClipPoint");
    GlowSprite0 = ClipPlaneTran->bind<SpriteRenderer>("Sprite/GlowSprite");
    GlowSprite1 = ClipPlaneTran1->bind<SpriteRenderer>("Sprite/GlowSprite");
    tempVec = ClipPlaneTran->position();
}

void MotionClip::OnFirstFrame() {
    LoopMotionClip();
}

void MotionClip::LoopMotionClip() {
    MapRoot* map = GameController::_instance->_mapRoot;
    // This path schedules nothing, so the chain of steps ends here.
    if (map->MfactoryFlowState() == FactoryFlowState::CrushBlock) {
        map->ReStartGameLoop();
        return;
    }
    // A press does not stop the jaws midway: the stroke runs on until its time is back at 0 and
    // holds there. Steps are still scheduled while it holds, so a release is noticed at the next
    // one.
    if (map->_isPress && indexFrame <= 0) {
        if (std::exchange(isShark, false))
            SDKSupervisorDemo::_ins->Shark();
    } else {
        // A pending change waits for the stroke's time to reach 1, and clearing the flag applies
        // it once.
        if (map->isUpPress2 && indexFrame >= 1) {
            map->SetMotionAndPlateingState();
            map->isUpPress2 = false;
        }
        advanceStroke();
        placeJaws();
    }
    scheduleStep(stepDelay);
}

void MotionClip::scheduleStep(float seconds) {
    GameController::_instance->mLogicScheduler.Schedule(
        this, [this] { LoopMotionClip(); }, seconds, loopKey);
}

void MotionClip::advanceStroke() {
    // The turning step keeps the old direction, so the stroke overshoots by one step.
    const float step = isClose ? -strokePerSpeed : strokePerSpeed;
    if (isClose ? indexFrame <= 0 : indexFrame >= 1) {
        isClose = !isClose;
        playFor(Speed, isClose ? pushSounds : backSounds);
    }
    // At speed 2 a step is 0.02, so a stroke takes about 50 steps, and turning at 1 still moves on
    // to 1.02.
    indexFrame += Speed * step;
}

void MotionClip::placeJaws() {
    // With the limits 2.6 and 4.6, a curve value of 0.5 gives 3.6, so the planes stand at -3.6 and
    // 3.6.
    const float x = (mMaxWidthClipSize - mMinWidthClipSize) * _curves.evaluate(indexFrame) + mMinWidthClipSize;
    tempVec.x = -x;
    ClipPlaneTran->position(tempVec);
    ClipPlaneTran1->position({x, tempVec.y, tempVec.z});
}

void MotionClip::SetingMotionClip() {
    SetTranObj(ClipPlaneTran, false);
    SetTranObj(ClipPlaneTran1, true);
    // Must follow both calls above, which set the scales read here. The housing at negative x
    // takes the mirrored scale.
    pressBody->localScale(ClipPlaneTran1->localScale() * bodyScale);
    pressBody2->localScale(ClipPlaneTran->localScale() * bodyScale);
    // The layout leaves each plane on the other's side, and a press that is held or stopped takes no step to fix that.
    placeJaws();
}

void MotionClip::SetTranObj(SceneObject* tran, bool isRight) {
    const float side = isRight ? -1 : 1, growth = Size - 1;
    // For the left plane this resets the height that is read back below, so repeated layouts do
    // not add up their rise.
    tran->localPosition({side * openDistance * Size, 0, 0});
    tran->localScale({side * Size, Size, isRight ? 1 : Size});
    // At size 2 the growth is 1 and the limits are 6.93 and 4.93. The travel between them stays 2
    // at any size.
    mMaxWidthClipSize = growth * Kvalue + openDistance;
    mMinWidthClipSize = mMaxWidthClipSize - jawTravel;
    tempVec.y = ClipPlaneTran->position().y + growth * risePerSize;

    const float x = growth * bodyShiftPerSize + bodyDistance;
    pressBody->position({-x, tempVec.y - bodyDrop, bodyDepth});
    pressBody2->position({x, tempVec.y - bodyDrop, bodyDepth});
}

void MotionClip::SetColorAlpha(float _apl) {
    paintGlow(boostGlow.withAlpha(_apl));
}

void MotionClip::SetColorNormal() {
    paintGlow(boostGlow);
}

void MotionClip::SetColorYellow() {
    paintGlow(topSpeedGlow);
}

void MotionClip::paintGlow(Color color) {
    GlowSprite0->color(color);
    GlowSprite1->color(color);
}

} // namespace scrapline
