/*
 * Runs the line: drops cars at the outputs on a repeating timer, looks for jams above the press
 * and the saws, and lets the camera follow the tutorial's car. The jam check writes two flow
 * states, and the spawn tick reads them to choose between dropping cars and waiting for a retry.
 * The ticks sit in the game controller's scheduler under string keys, so scheduling one again
 * replaces the pending one. `initMapRoot` has to run before the first frame, because it fetches
 * the scheduler, pools and machines that the start sequence uses.
 */
#include "simulation/MapRoot.h"

#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"
#include "presentation/DropCameraScroll.h"
#include "simulation/BallsCollector.h"
#include "simulation/DPlateing.h"
#include "simulation/GameController.h"
#include "simulation/MotionClip.h"
#include "simulation/ProductsBall.h"
#include "simulation/ProjectOutPosList.h"
#include "simulation/ProjectSpecific.h"
#include "simulation/WarningLines.h"

#include <algorithm>

namespace scrapline {

namespace {

constexpr std::string_view spawnKey = "LocalLoopCreateBall";
constexpr float launchSpeed = 2;
// The press's retry has to stay shorter than the spawn's: while the saws are jammed, each spawn
// retry cancels the waiting press step and sets it anew, so a longer delay would never run out.
constexpr float jamCheckPeriod = 0.25f, spawnRetryDelay = 3, pressRetryDelay = 2;
constexpr float cameraDepth = -10;

/// That many products, no higher than `top` and within `reach` of a check point, are a jam.
struct JamRule {
    float top, reach;
    int count;

    bool holds(const PoolManager::Products& products, Vec3 checkPoint) const {
        return count <= std::ranges::count_if(products, [&](const ProductsBall* product) {
                   const Vec3 position = product->object()->position();
                   return position.y <= top && distance(position, checkPoint) < reach;
               });
    }
};
// Two cars less than 2 units from their check point are a jam, but it takes four pieces within
// 0.75, none of them above 2.85.
constexpr JamRule carJam{10, 2, 2}, pieceJam{2.85f, 0.75f, 4};

} // namespace

void MapRoot::OnCreate() {
    guidanceFigerAnim = bind<Animation>("shouzhi");
    strTexGroup = EnumUtils::GetTexturePackPath(TexturePackPath::WorldCarTexGroup);
}

void MapRoot::initMapRoot() {
    _poolManager = PoolManager::_ins;
    _motionClip = bind<scrapline::MotionClip>("MotionClip");
    _ballsCollector = bind<scrapline::BallsCollector>("GarbageCollect");
    _projectOutPosList = bind<ProjectOutPosList>("ProjectOutPosList");
    _dPlateing = bind<scrapline::DPlateing>("DPlateing");
    _warningLines = bind<WarningLines>("WarningLines");
    _projectSpecific = bind<ProjectSpecific>("WorldBallList/BigProjectSpecific");
    _mScheduler = &GameController::_instance->mLogicScheduler;
}

void MapRoot::OnFirstFrame() {
    startRoutine(startSequence());
}

// Spread over frames so that the saws have their first teeth, and the main screen its listeners, when they are needed.
Routine MapRoot::startSequence() {
    LocalLoopCreateBall();
    co_await Wait::endOfFrame;
    WaringFlowWillBeBlock();
    co_await Wait::endOfFrame;
    loadPartsDataStartGame();
    co_await Wait::endOfFrame;
    LoopCheckBuffState();
    LoopCheckBuffState2();
    LoopCheckBuffState3();
    LoopRandomEventSPApper();
    LoopFastCashCD();
    LoopCheckAchievementState();
    LoopGameGiftTime();
    LoopTruckPanel();
    LoopLevelUpCD();
    LoopFreeDiamondCD();
    LoopShopGiftTime();
    CheckGuidanceOpen();
    DispatchBuff();
    GiftAnalyticsRecord("Appear");
    FreeLevelUpCD = freeLevelUpPause;
    LoopFreeLevelUpCD();
}

void MapRoot::OnFrame() {
    LensFollow();
}

void MapRoot::schedule(void (MapRoot::*operation)(), float seconds, std::string_view key) {
    // A key scheduled while it is pending would keep one more place in the scheduler's list for good.
    _mScheduler->UnSchedule(key);
    _mScheduler->Schedule(
        this, [this, operation] { (this->*operation)(); }, seconds, key);
}

void MapRoot::MotionClip(scrapline::MotionClip* press) {
    _motionClip = press;
}

void MapRoot::DropCtrl(DropCameraScroll* scroll) {
    _DropCtrl = scroll;
}

Vec3 MapRoot::GetMotionClipPos() const {
    return _motionClip->ClipPoint->position();
}

ProductsBall* MapRoot::CreateBallOnce() {
    const auto& outputs = _projectOutPosList->OutPutPos;
    // The shorter list sets the limit, so an output without a row stays idle. `_currentBallDatas`
    // is read with the same index and needs as many rows.
    const size_t count = std::min(outputs.size(), GameDataUtils::_ballOptionData.size());
    ProductsBall* car = nullptr;
    for (size_t i = 0; i < count; ++i) {
        // Row 0 drops its car even if it is marked as locked, so the result is null only when one
        // of the lists is empty.
        if (i > 0 && GameDataUtils::_ballOptionData[i].isLock)
            continue;
        PlayerRandomBuffAnimator(static_cast<int>(i));
        car = _poolManager->DequeueProductForPool(ProductsBallType::Bingger, outputs[i]->position(), false);
        // Even outputs throw to +x and odd ones to -x: output 0 starts at 2, output 1 at -2.
        car->Rig()->velocity({i % 2 == 0 ? launchSpeed : -launchSpeed, 0});
        car->SetDataAndSpriteSm(GameDataUtils::_currentBallDatas[i], false);
        ++_poolManager->tally.spawned;
    }
    return car;
}

void MapRoot::LocalLoopCreateBall() {
    // Nothing is scheduled here, so in the tutorial the chain of ticks ends until this is called
    // again.
    if (GameDataUtils::IsinGuidance)
        return;
    if (_mfactoryFlowStateUp == FactoryFlowState::ExtrusionBlock ||
        _mfactoryFlowState == FactoryFlowState::CrushBlock) {
        ReStartGameLoop();
        return;
    }
    CreateBallOnce();
    // The period is read anew at each tick; a changed one counts from the next tick on, or at once
    // through `RestCreateball`.
    schedule(&MapRoot::LocalLoopCreateBall, GameDataUtils::LoopCreateBallTime, spawnKey);
}

void MapRoot::RestCreateball() {
    // In the tutorial the call below returns before it schedules, so the pending tick has to be
    // removed here.
    _mScheduler->UnSchedule(spawnKey);
    LocalLoopCreateBall();
}

// Does nothing while both states are normal, so it cannot start an idle loop.
void MapRoot::ReStartGameLoop() {
    const bool sawsJammed = _mfactoryFlowState == FactoryFlowState::CrushBlock;
    if (sawsJammed || _mfactoryFlowStateUp == FactoryFlowState::ExtrusionBlock)
        schedule(&MapRoot::LocalLoopCreateBall, spawnRetryDelay, spawnKey);
    if (sawsJammed) {
        // The press feeds the pile above the saws, so only that jam holds it back. Its pending
        // step goes first, or it could strike before the delay is over.
        _mScheduler->UnSchedule(MotionClip::loopKey);
        _motionClip->scheduleStep(pressRetryDelay);
    }
}

// Both states are worked out anew each time, so one set from outside lasts until the next check at
// most.
void MapRoot::WaringFlowWillBeBlock() {
    const bool carsJammed = carJam.holds(_poolManager->CurrentBallsInWorld0(), _warningLines->MWarningPoint0());
    if (carsJammed)
        _warningLines->ShowWarningEffect(0);
    _mfactoryFlowStateUp = carsJammed ? FactoryFlowState::ExtrusionBlock : FactoryFlowState::NormalFlow;

    const bool piecesJammed = pieceJam.holds(_poolManager->CurrentBallsInWorld1(), _warningLines->MWarningPoint1());
    if (piecesJammed)
        _warningLines->ShowWarningEffect(1);
    _mfactoryFlowState = piecesJammed ? FactoryFlowState::CrushBlock : FactoryFlowState::NormalFlow;

    schedule(&MapRoot::WaringFlowWillBeBlock, jamCheckPeriod, "WaringFlowWillBeBlock");
}

void MapRoot::LensFollow() {
    if (guidanceBallClick)
        return;
    SceneObject* camera = Camera::main()->object();
    // Only the height follows the car; x stays as it is.
    camera->position({camera->position().x, LensFollowBall->object()->position().y, cameraDepth});
}

} // namespace scrapline
