/*
 * Keeps stocks of products and bursts that are created parked, launched at a place on request and
 * parked again on return. Each type has its own queue and template under the same index, and a
 * request passes the queue a way to make one more from that template. Parking and launching are
 * done by the entity's own `ReinitRig` and `initRig`, while the queues keep track of which ones
 * are out. The queues are cleaned after the frame, not at the moment of a return. Products and
 * bursts are stocked by separate calls.
 */
#include "simulation/PoolManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "simulation/DivisionEffect.h"
#include "simulation/ProductsBall.h"

namespace scrapline::inline CommonWorkFlow {

namespace {

struct Stock {
    std::string_view path;
    int count;
};
// The index is the `ProductsBallType`, so the order must follow the enumerators.
constexpr std::array productStock{
    Stock{"Prefabs/SawPlate/BigProject", 100},
    Stock{"Prefabs/SawPlate/NormalProject", 100},
    Stock{"Prefabs/SawPlate/SmallProject", 100},
};
// The index is the type of burst: `powder` first, then `sparks`.
constexpr std::array effectStock{
    Stock{"Prefabs/DynamicEffects/effects_powder", 100},
    Stock{"Prefabs/DynamicEffects/effects_spark", 200},
};
/// How far off its place a product of each size may appear.
constexpr std::array scatter{0.4f, 0.4f, 0.2f};

template <class T>
T* makeParked(const Template* source, SceneObject* pool) {
    if (!source)
        return nullptr;
    T* entity = source->instantiate(pool)->bind<T>();
    // A new entity is parked before anyone sees it, so it is in the same state as one that was
    // returned.
    entity->ReinitRig();
    return entity;
}

} // namespace

void PoolManager::OnCreate() {
    _ins = this;
    for (auto& queue : _products)
        queue.InitDispatchQueue();
    for (auto& queue : _effects)
        queue.InitDispatchQueue();
    object()->keepAcrossScenes();
}

void PoolManager::OnAfterFrame() {
    for (auto& queue : _products)
        queue.CleanQueue();
    for (auto& queue : _effects)
        queue.CleanQueue();
}

void PoolManager::InitPool() {
    CreateBallinPool();
}

void PoolManager::CreateBallinPool() {
    for (size_t type = 0; type < productStock.size(); ++type) {
        _productTemplates[type] = Template::load(productStock[type].path);
        CreateBallForPool(productStock[type].count, _productTemplates[type], _products[type]);
    }
}

// Also loads the templates. Until this has run they are null, and `InstanceEffect` makes nothing.
void PoolManager::CreateEffectsInPool() {
    for (size_t type = 0; type < effectStock.size(); ++type) {
        _effectTemplates[type] = Template::load(effectStock[type].path);
        CreateEffectsForPool(effectStock[type].count, _effectTemplates[type], _effects[type]);
    }
}

void PoolManager::CreateBallForPool(int Num, const Template* obj, DispatchQueue<ProductsBall>& queue) {
    for (int i = 0; i < Num; ++i)
        queue._tempOverallEntitys.emplace_back(InstanceBallInType(obj));
}

void PoolManager::CreateEffectsForPool(int Num, const Template* obj, DispatchQueue<DivisionEffect>& queue) {
    for (int i = 0; i < Num; ++i)
        queue._tempOverallEntitys.emplace_back(InstanceEffect(obj));
}

ProductsBall* PoolManager::InstanceBallInType(const Template* obj) {
    return makeParked<ProductsBall>(obj, object());
}

DivisionEffect* PoolManager::InstanceEffect(const Template* obj) {
    return makeParked<DivisionEffect>(obj, object());
}

// These point at the live lists, not at copies, so their contents change as products go out and
// come back.
std::array<const PoolManager::Products*, 3> PoolManager::allInWorld() const {
    return {&_products[0]._currentEntitysInWorld, &_products[1]._currentEntitysInWorld,
            &_products[2]._currentEntitysInWorld};
}

ProductsBall* PoolManager::DequeueInProducts(ProductsBallType type) {
    const auto size = static_cast<size_t>(type);
    // The cast turns a negative value into a huge one, so this single test rejects bad types at
    // both ends.
    if (size >= _products.size())
        return nullptr;
    return _products[size].handOut([&] { return InstanceBallInType(_productTemplates[size]); });
}

ProductsBall* PoolManager::DequeueProductForPool(ProductsBallType type, Vec3 pos, bool isRandom) {
    ProductsBall* ball = DequeueInProducts(type);
    if (!ball)
        return nullptr;
    // Reached only with a valid type, which keeps the index into `scatter` in range. A piece asked
    // for at x = 1 appears between 0.6 and 1.4, a small piece between 0.8 and 1.2.
    if (isRandom) {
        const float reach = scatter[static_cast<size_t>(type)];
        pos.x += Random::range(-reach, reach);
        pos.y += Random::range(-reach, reach);
    }
    ball->initRig(pos);
    return ball;
}

void PoolManager::EnQueueProductToPool(ProductsBallType type, ProductsBall* ball) {
    // Parking comes first and does not depend on the type: with an unknown type the product is
    // still taken off the line, but joins no queue.
    ball->ReinitRig();
    if (const auto size = static_cast<size_t>(type); size < _products.size())
        _products[size].takeBack(ball);
}

DivisionEffect* PoolManager::DequeueEffectForPool(int type, Vec3 pos) {
    // The type is a plain int that indexes the arrays below, so other values must stop here.
    if (type != powder && type != sparks)
        return nullptr;
    DivisionEffect* effect = _effects[type].handOut([&] { return InstanceEffect(_effectTemplates[type]); });
    if (effect)
        effect->initRig(pos);
    return effect;
}

void PoolManager::EnqueueEffectInPool(int type, DivisionEffect* effect) {
    effect->ReinitRig();
    if (type == powder || type == sparks)
        _effects[type].takeBack(effect);
}

} // namespace scrapline::CommonWorkFlow
