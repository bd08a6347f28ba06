#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace scrapline {

class Body;
class Collider;

inline b2Vec2 toSolver(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromSolver(b2Vec2 v) {
    return {v.x, v.y};
}

/// The solver and the bodies in it; what stands behind `Physics`. For engine/physics/ only.
class PhysicsWorld final : public Service<PhysicsWorld>, b2ContactListener, b2ContactFilter {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    b2Body* add(Body& body, const b2BodyDef& definition);
    void remove(Body& body);

    void advance(float seconds);
    const std::vector<Collider*>& overlap(Vec2 center, float radius, std::uint32_t layerMask);
    float stepFraction() const;
    double solverMilliseconds() const { return _solverTime.count(); }

private:
    void step();
    void showBodies(float fraction);
    void reportContacts();
    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    b2World _solver;
    std::vector<Body*> _bodies;
    /// Scaled seconds that have not been stepped yet.
    double _behind = 0;
    /// Kept until the solver has finished, since handlers change the world.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> _contacts;
    std::vector<Collider*> _found;
    std::chrono::duration<double, std::milli> _solverTime{0};
};

} // namespace scrapline
