#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

class ParticleSystem;

/// A pooled burst of particles where a product divides. Stored: "_type", the pool's queue it belongs to.
class DivisionEffect : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;

    /// Plays it there; it returns to the pool by itself.
    void initRig(Vec3 pos);
    /// Parks it.
    void ReinitRig();

private:
    int _type = 0;
    Ref<ParticleSystem> _particle;
};

} // namespace scrapline
