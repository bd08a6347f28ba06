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
constexpr std::array productStock{
    Stock{"Prefabs/SawPlate/BigProject", 100},
    Stock{"Prefabs/SawPlate/NormalProject", 100},
    Stock{"Prefabs/SawPlate/SmallProject", 100},
};
constexpr std::array effectStock{
    Stock{"Prefabs/DynamicEffects/effects_powder", 100},
    Stock{"Prefabs/DynamicEffects/effects_spark", 200},
};
/// How far off its place a product of each size may appear.
constexpr std::array scatter{0.4f, 0.4f, 0.2f};

} // namespace

void PoolManager::OnCreate() {
    _ins = this;
    object()->keepAcrossScenes();
}

void PoolManager::OnAfterFrame() {
    for (auto& queue : _products)
        queue.CleanQueue();
    for (auto& queue : _effects)
        queue.CleanQueue();
}

template <class T>
T* PoolManager::makeParked(const Template* source) {
    if (!source)
        return nullptr;
    T* entity = source->instantiate(object())->bind<T>();
    entity->ReinitRig();
    return entity;
}

template <class T>
void PoolManager::fill(DispatchQueue<T>& queue, const Template* source, int count) {
    for (int i = 0; source && i < count; ++i)
        queue._tempOverallEntitys.emplace_back(makeParked<T>(source));
}

void PoolManager::InitPool() {
    for (size_t type = 0; type < productStock.size(); ++type) {
        _productTemplates[type] = Template::load(productStock[type].path);
        fill(_products[type], _productTemplates[type], productStock[type].count);
    }
}

void PoolManager::CreateEffectsInPool() {
    for (size_t type = 0; type < effectStock.size(); ++type) {
        _effectTemplates[type] = Template::load(effectStock[type].path);
        fill(_effects[type], _effectTemplates[type], effectStock[type].count);
    }
}

std::array<const PoolManager::Products*, 3> PoolManager::allInWorld() const {
    return {&_products[0]._currentEntitysInWorld, &_products[1]._currentEntitysInWorld,
            &_products[2]._currentEntitysInWorld};
}

ProductsBall* PoolManager::DequeueProductForPool(ProductsBallType type, Vec3 pos, bool isRandom) {
    const auto size = static_cast<size_t>(type);
    if (size >= _products.size())
        return nullptr;
    ProductsBall* ball = _products[size].handOut([&] { return makeParked<ProductsBall>(_productTemplates[size]); });
    if (isRandom) {
        pos.x += Random::range(-scatter[size], scatter[size]);
        pos.y += Random::range(-scatter[size], scatter[size]);
    }
    if (ball)
        ball->initRig(pos);
    return ball;
}

void PoolManager::EnQueueProductToPool(ProductsBallType type, ProductsBall* ball) {
    ball->ReinitRig();
    if (const auto size = static_cast<size_t>(type); size < _products.size())
        _products[size].takeBack(ball);
}

DivisionEffect* PoolManager::DequeueEffectForPool(int type, Vec3 pos) {
    if (type != powder && type != sparks)
        return nullptr;
    DivisionEffect* effect = _effects[type].handOut([&] { return makeParked<DivisionEffect>(_effectTemplates[type]); });
    if (effect)
        effect->initRig(pos);
    return effect;
}

void PoolManager::EnqueueEffectInPool(int type, DivisionEffect* effect) {
    effect->ReinitRig();
    if (type == powder || type == sparks)
        _effects[type].takeBack(effect);
}

} // namespace scrapline::inline CommonWorkFlow
