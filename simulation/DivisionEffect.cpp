/*
 * Plays a pooled particle burst at a given place and hands itself back to the pool through the
 * game's scheduler. initRig needs the particle system bound by OnCreate and a live GameController.
 */
#include "simulation/DivisionEffect.h"

#include "engine/render/ParticleSystem.h"
#include "simulation/GameController.h"
#include "simulation/PoolManager.h"

namespace scrapline {

namespace {

constexpr float secondsShown = 2.5f;
constexpr Vec3 parkingPlace{500};

} // namespace

void DivisionEffect::describe(Description& description) {
    Component::describe(description);
    description.field("_type", _type);
}

void DivisionEffect::OnCreate() {
    _particle = bind<ParticleSystem>();
}

void DivisionEffect::initRig(Vec3 pos) {
    object()->position(pos);
    _particle->play();
    // The return is timed by secondsShown, not by the particles' end, so a longer burst needs a
    // larger value.
    GameController::_instance->mLogicScheduler.Schedule(
        this, [this] { PoolManager::_ins->EnqueueEffectInPool(_type, this); }, secondsShown);
}

void DivisionEffect::ReinitRig() {
    object()->position(parkingPlace);
}

} // namespace scrapline
