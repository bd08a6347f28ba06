/*
 * Passes scene queries and stepping on to one `PhysicsWorld`, so that users of the header never
 * include the solver.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace scrapline {

Physics::Physics() : _world(std::make_unique<PhysicsWorld>()) {}

// Defined here because the `unique_ptr` can delete a `PhysicsWorld` only where that type is
// complete.
Physics::~Physics() = default;

const std::vector<Collider*>& Physics::overlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
    return current()._world->overlap(center, radius, layerMask);
}

const std::vector<Collider*>& Physics::overlapPoint(Vec2 point, std::uint32_t layerMask) {
    return overlapCircle(point, 0, layerMask);
}

void Physics::advance(float seconds) {
    _world->advance(seconds);
}

float Physics::stepFraction() {
    return current()._world->stepFraction();
}

double Physics::solverMilliseconds() const {
    return _world->solverMilliseconds();
}

} // namespace scrapline
