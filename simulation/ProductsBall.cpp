/*
 * Takes a product down the line by its height: a car is split by the press or a tap into three
 * pieces, the saws split each piece into three small ones, and those ride the belt to its end and
 * are sold, so one car can bring nine sales. Each physics step checks for a fall out of the line
 * and then applies the one rule for the product's size. Splitting launches the next size from the
 * pool, hands on the vehicle's record and parks the product itself. `_isRecycled` is true while
 * the product is live, and `_trip` tells a launch from earlier ones of the same object.
 */
#include "simulation/ProductsBall.h"

#include "data/GameDataUtils.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/MSoundManager.h"
#include "framework/ShakeCamera.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/DPlateing.h"
#include "simulation/GameController.h"
#include "simulation/LineState.h"
#include "simulation/MapRoot.h"
#include "simulation/Sale.h"
#include "simulation/WorldTap.h"

#include <algorithm>
#include <array>

namespace scrapline {

namespace {

// Heights along the line, from the top down.
constexpr float rulesBegin = 10, pressThroat = 2.8f, belowSaws = -1.1f, beltTop = -2.3f, lineBottom = -5;
// Distances from its middle.
constexpr float nearWall = 2.6f, beltEnd = 2.9f, beyondWall = 3;

constexpr Vec3 parkingPlace{1000};
constexpr std::uint32_t crushLayerMask = 0x4000;
constexpr float secondsToGoLive = 0.1f, secondsBetweenPushes = 5, sidePush = 1000;
constexpr int productsPerDivision = 3;
constexpr float rareChance = 0.5f;

/// At this saw speed the belt's pace is `referencePace`; it is proportional.
constexpr float referenceSawSpeed = 0.15f, referencePace = 0.12f;
// At saw speed 0.15 the pace is 0.12, so a small piece moves sideways at 7.2 and down at 1.32. At
// 0.3 the figures are 14.4 and 1.44.
constexpr float beltSpeedPerPace = 60, beltGrip = 1.2f;

} // namespace

void ProductsBall::describe(Description& description) {
    Component::describe(description);
    description.field("_productsBallType", _productsBallType, {"Bingger", "Normal", "Smaller"});
    description.field("radio", radio);
}

void ProductsBall::OnCreate() {
    _rig = bind<RigidBody>();
    _collider2D = bind<CircleCollider>("Collider");
    _msprite = bind<SpriteRenderer>("Sprite");
    if (_productsBallType != ProductsBallType::Bingger)
        Effects = bind("Buff04");
}

void ProductsBall::Rig(RigidBody* body) {
    _rig = body;
}

void ProductsBall::initRig(Vec3 pos) {
    if (!_mapRoot)
        _mapRoot = GameController::_instance->_mapRoot;
    // The belt may have left the gravity at 0 on the last trip, so it is set again for each
    // launch.
    SetGravityScale();
    isRareMetals = false;
    isHasTrigger = false;
    object()->position(pos);
    _rig->kinematic(false);
    _collider2D->enabled(true);
    // The pictures face right, and a car drives away from the wall it came out of.
    if (_productsBallType == ProductsBallType::Bingger)
        _msprite->flipX(pos.x > 0);

    // The product may be parked and launched again before the delay is over. If it was launched on
    // trip 4 and parked since, `_trip` is 5 and the old callback does nothing, so it cannot make
    // the new trip live too early.
    const auto goLive = [this, trip = _trip] {
        if (trip == _trip)
            _isRecycled = true;
    };
    GameController::_instance->mLogicScheduler.Schedule(this, goLive, secondsToGoLive);
}

void ProductsBall::ReinitRig() {
    // Ends the trip: callbacks that captured the old number no longer match. The vehicle's record
    // and `isRareMetals` are left alone, which `OnSmallBallCollect` relies on.
    ++_trip;
    _isRecycled = false;
    if (Effects)
        Effects->active(false);
    _collider2D->enabled(false);
    _rig->kinematic(true);
    _rig->velocity({0, 0});
    _rig->angularVelocity(0);
    object()->localRotation(0);
    object()->position(parkingPlace);
}

void ProductsBall::SetGravityScale() {
    _rig->gravityScale(GameDataUtils::GravityFoce);
    if (_productsBallType == ProductsBallType::Normal)
        _collider2D->radius(GameDataUtils::normalBallRadio);
}

// The shared part below sets no picture for a piece, so it is chosen here. An index outside 0 to 2
// keeps the picture the piece already had. The draw for a rare piece comes last because it removes
// the picture, which would otherwise be put back.
void ProductsBall::SetDataAndSprite(const CurrentBallData& _data, int detalIndex) {
    SetDataAndSpriteSm(_data, false);
    if (_productsBallType != ProductsBallType::Normal)
        return;
    const std::array parts{_data._msprite0, _data._msprite1, _data._msprite2};
    if (detalIndex >= 0 && detalIndex < std::ssize(parts))
        _msprite->sprite(parts[detalIndex]);
    ActualizeRandomSPBuff();
}

void ProductsBall::SetDataAndSpriteSm(const CurrentBallData& _data, bool isMetals) {
    _mIndexID = _data._indexID;
    _mCurrentBallData = _data;
    if (_productsBallType == ProductsBallType::Bingger) {
        _msprite->sprite(_data._mspriteBig);
    } else if (_productsBallType == ProductsBallType::Smaller) {
        _msprite->sprite(_data._mspriteSmall);
        // Follows the picture, since `makeRare` takes it away again.
        if (isMetals)
            makeRare();
    }
}

void ProductsBall::ActualizeRandomSPBuff() {
    if (_productsBallType == ProductsBallType::Normal && SpecialBuff::runs(SpecialBuff::RareMetals) &&
        Random::value() <= rareChance)
        makeRare();
}

// Needs `Effects`, which a car does not have; both callers check the size first.
void ProductsBall::makeRare() {
    isRareMetals = true;
    _msprite->sprite(nullptr);
    Effects->active(true);
}

void ProductsBall::OnPhysicsStep() {
    if (!_isRecycled)
        return;
    // The first live product outside the guidance triggers this once for all products, as the flag
    // is shared.
    if (!GameDataUtils::isMonryCome && !GameDataUtils::IsinGuidance) {
        GameDataUtils::isMonryCome = true;
        _mapRoot->RandomInFirst();
    }
    const Vec3 position = object()->position();
    // A product that has fallen out is already parked when this returns, so no further rule may
    // run on it.
    if (position.y >= rulesBegin || isBallFallOut())
        return;
    switch (_productsBallType) {
    case ProductsBallType::Bingger:
        if (isUnderPress(position))
            crush();
        break;
    case ProductsBallType::Normal:
        if (isAtSaws(position.y))
            OnDivision();
        break;
    case ProductsBallType::Smaller:
        if (MoveOrRecycleBalls())
            OnSmallBallCollect();
        break;
    }
}

bool ProductsBall::isBallFallOut() {
    if (object()->position().y > lineBottom)
        return false;
    ++PoolManager::_ins->tally.fallen;
    PoolManager::_ins->EnQueueProductToPool(_productsBallType, this);
    return true;
}

// A car must first be down at the clip point. From there it is crushed when it touches something
// on the crush layer, or without any contact once it is at 2.8 or lower, so it cannot slip through
// between the jaws. The order also spares the overlap query for cars that are still above.
bool ProductsBall::isUnderPress(Vec3 position) const {
    return position.y <= _mapRoot->GetMotionClipPos().y &&
           (position.y <= pressThroat ||
            IslegalCollider(Physics::overlapCircle(Vec2(position), radio, crushLayerMask)));
}

// The query can find the car's own collider, which must not count as contact.
bool ProductsBall::IslegalCollider(const std::vector<Collider*>& colliders) const {
    return std::ranges::any_of(colliders, [this](const Collider* other) { return other != _collider2D.get(); });
}

// Only the press counts here; a tap calls `OnDivision` directly and keeps its own counters.
void ProductsBall::crush() {
    OnDivision();
    GameDataUtils::_achievementBuriedPoint._CurshedNum += 1;
    GameDataUtils::CurshedNum += 1;
}

// A piece marked by a tooth is cut from the saws' division point down. An unmarked one falls on
// and is cut at -1.1 at the latest.
bool ProductsBall::isAtSaws(float height) const {
    return height <= belowSaws || (isHasTrigger && height <= _mapRoot->DPlateing()->_DPlateingDivisionPoint);
}

void ProductsBall::OnDivision() {
    PoolManager* pool = PoolManager::_ins;
    // Read before the product is parked, which moves it away from here.
    const Vec3 place = object()->position();
    if (_productsBallType == ProductsBallType::Bingger) {
        // The launch clears `isRareMetals`, so the record and the rare mark are given after it.
        // The part number gives each of the three pieces its own picture.
        for (int part = 0; part < productsPerDivision; ++part)
            pool->DequeueProductForPool(ProductsBallType::Normal, place, true)
                ->SetDataAndSprite(_mCurrentBallData, part);
        pool->DequeueEffectForPool(PoolManager::powder, place);
    } else if (_productsBallType == ProductsBallType::Normal) {
        // All three inherit the piece's rarity, so a rare piece makes three rare sales.
        for (int part = 0; part < productsPerDivision; ++part)
            pool->DequeueProductForPool(ProductsBallType::Smaller, place, true)
                ->SetDataAndSpriteSm(_mCurrentBallData, isRareMetals);
        pool->DequeueEffectForPool(PoolManager::sparks, place);
    }
    pool->EnQueueProductToPool(_productsBallType, this);
}

bool ProductsBall::MoveOrRecycleBalls() {
    if (_productsBallType != ProductsBallType::Smaller)
        return false;
    const Vec3 position = object()->position();
    if (position.y <= beltTop) {
        const float pace = _mapRoot->DPlateing()->Speed / referenceSawSpeed * referencePace;
        _rig->velocity({static_cast<float>(_mapRoot->GarbgeDir()) * beltSpeedPerPace * pace, -(pace + beltGrip)});
        // Zero gravity also serves as the mark of a piece that is on the belt, tested in the
        // branch below.
        _rig->gravityScale(0);
    } else if (_rig->gravityScale() == 0) {
        // Knocked off the belt, it would otherwise float up and stay under the saws.
        SetGravityScale();
    }
    // The sideways distance alone decides, on either side and at any height.
    return std::abs(position.x) > beltEnd;
}

void ProductsBall::OnSmallBallCollect() {
    PoolManager::_ins->EnQueueProductToPool(_productsBallType, this);
    ++PoolManager::_ins->tally.sold;
    // The exchange reads the rare mark for the price and clears it in one step. The same amount
    // then goes to experience, money and lifetime cash.
    const BigInt amount = saleAmount(_mCurrentBallData.WorthBase, std::exchange(isRareMetals, false));
    GameController::AddCurrentExpUnit(amount, false);
    GameDataUtils::_currentMoney += amount;
    GameDataUtils::addLifeTimeCash(amount);
}

void ProductsBall::OnFrame() {
    if (!_isRecycled || _productsBallType == ProductsBallType::Smaller)
        return;
    Vec3 position = object()->position();
    if (std::abs(position.x) >= beyondWall) {
        // Brings a car or piece that got past a wall back by one unit: 3.2 becomes 2.2 and -3.2
        // becomes -2.2. Small pieces are left out above, as they leave the line at 2.9.
        position.x -= std::copysign(1.0f, position.x);
        object()->position(position);
    }
    // Only pieces still above the clip point are pushed. The corrected x is passed on, so one just
    // brought back to 2.2 is inside 2.6 and gets no push.
    if (_productsBallType == ProductsBallType::Normal && !AddFoce && position.y > _mapRoot->GetMotionClipPos().y)
        pushOffTheSides(position.x);
}

// The wait starts even if the piece is too far in to be pushed, so the distance is tested about
// once in 5 seconds. The force points against the sign of x, toward the middle.
void ProductsBall::pushOffTheSides(float x) {
    AddFoce = true;
    if (std::abs(x) >= nearWall)
        _rig->addForce({-std::copysign(sidePush, x), 0});
    GameController::_instance->mLogicScheduler.Schedule(
        this, [this] { AddFoce = false; }, secondsBetweenPushes);
}

void ProductsBall::OnPressReleased() {
    // The press may have crushed the car while the finger was still down.
    if (_productsBallType != ProductsBallType::Bingger || !_collider2D->enabled())
        return;
    // During the guidance the map decides whether a tap counts, and `isTapOnHall` is not asked.
    if (GameDataUtils::IsinGuidance) {
        if (!_mapRoot->guidanceBallClick)
            return;
        _mapRoot->OnClickProBallInGuidance();
        SDKSupervisorDemo::GADesignEvent("Guide_HitTheCar");
    } else if (!isTapOnHall()) {
        return;
    }
    OnDivision();
    Camera::main()->bind<ShakeCamera>()->shake(1);
    SDKSupervisorDemo::_ins->Shark();
    MSoundManager::PlaySound("TapCar");
    ++GameDataUtils::TapCarCount;
    GameDataUtils::_achievementBuriedPoint._TapAndBreak += 1;
}

} // namespace scrapline
