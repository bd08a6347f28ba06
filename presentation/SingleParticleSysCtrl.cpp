/*
 * Collects the particle systems once, at creation, and starts them together, from code or through
 * the method name given in describe. Systems added later do not join the group.
 */
#include "presentation/SingleParticleSysCtrl.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Description.h"

namespace scrapline {

void SingleParticleSysCtrl::describe(Description& description) {
    Component::describe(description);
    description.method("PlayAllEffect", [this] { PlayAllEffect(); });
}

void SingleParticleSysCtrl::OnCreate() {
    const std::vector<ParticleSystem*> found = object()->getInChildren<ParticleSystem>();
    particleSystems.assign(found.begin(), found.end());
}

ParticleSystem* SingleParticleSysCtrl::MainParticleSystem() const {
    return particleSystems.empty() ? nullptr : particleSystems.front().get();
}

void SingleParticleSysCtrl::PlayAllEffect() {
    // Entries are references that are never removed from the list, so one that has become null is
    // skipped.
    for (ParticleSystem* system : particleSystems)
        if (system)
            system->play();
}

} // namespace scrapline
