#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace scrapline {

class Collider;
class PhysicsWorld;

/// The rigid bodies of the scene, under a gravity of 9.81 units per second squared.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// Enabled colliders, triggers too, whose object's layer is in the mask. Valid until the next query.
    /// A move made through a transform counts from the next step on.
    static const std::vector<Collider*>& overlapCircle(Vec2 center, float radius, std::uint32_t layerMask = ~0u);
    static const std::vector<Collider*>& overlapPoint(Vec2 point, std::uint32_t layerMask = ~0u);

    /// Takes every step that `seconds` of scaled time make due: `OnPhysicsStep`, the solver, collision callbacks.
    /// Then leaves dynamic bodies' objects between their last two steps.
    void advance(float seconds);
    /// How far between their last two steps bodies are shown in this frame, from 0 to 1.
    static float stepFraction();
    /// Wall time spent inside the solver so far.
    double solverMilliseconds() const;

private:
    std::unique_ptr<PhysicsWorld> _world;
};

} // namespace scrapline
