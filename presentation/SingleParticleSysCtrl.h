#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace scrapline {

class ParticleSystem;

/// Starts together the particle systems that are on its object and active below it when it is created.
class SingleParticleSysCtrl : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;

    /// The first of the group, which stands for all of it; null for an empty group.
    ParticleSystem* MainParticleSystem() const;
    void PlayAllEffect();

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
};

} // namespace scrapline
