/*
 * Steps a Box2D world at a fixed rate and carries the results to the bodies of the scene. Frame
 * time gathers in `_behind`; each full step taken from it runs the step hook, the solver and then
 * the collision handlers, and the remainder decides how far between two steps bodies are shown.
 * Contacts are only noted while the solver runs and are told afterwards. Every fixture's user data
 * must hold its `Collider`, since queries, filtering and contacts all read it.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace scrapline {

namespace {

constexpr float gravity = 9.81f;
constexpr int velocityIterations = 8, positionIterations = 3;
/// Keeps rounding in the sum of frame times from putting a step off to the next frame.
constexpr double stepTolerance = 1e-6;

Collider* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

class CircleQuery final : public b2QueryCallback {
public:
    CircleQuery(Vec2 center, float radius, std::uint32_t layerMask, std::vector<Collider*>& found)
        : _layerMask(layerMask), _found(found) {
        _circle.m_p = toSolver(center);
        _circle.m_radius = radius;
        _identity.SetIdentity();
    }

    // The world's tree compares bounding boxes only, so `ReportFixture` repeats the test with the
    // exact shapes.
    void run(const b2World& solver) {
        b2AABB bounds;
        _circle.ComputeAABB(&bounds, _identity, 0);
        solver.QueryAABB(this, bounds);
    }

private:
    bool ReportFixture(b2Fixture* fixture) override {
        Collider* collider = colliderOf(fixture);
        if (collider->isOnLayers(_layerMask) &&
            b2TestOverlap(&_circle, 0, fixture->GetShape(), 0, _identity, fixture->GetBody()->GetTransform()))
            _found.push_back(collider);
        // Returning false would end the query at the first hit.
        return true;
    }

    b2CircleShape _circle;
    b2Transform _identity;
    std::uint32_t _layerMask;
    std::vector<Collider*>& _found;
};

} // namespace

PhysicsWorld::PhysicsWorld() : _solver({0, -gravity}) {
    _solver.SetContactListener(this);
    _solver.SetContactFilter(this);
}

// The solver frees its own bodies, so a `Body` that outlives this world must not keep its pointer.
PhysicsWorld::~PhysicsWorld() {
    for (Body* body : _bodies)
        body->_solverBody = nullptr;
}

// The caller has to keep the result in `_solverBody`, which `remove` destroys.
b2Body* PhysicsWorld::add(Body& body, const b2BodyDef& definition) {
    body._slot = _bodies.size();
    _bodies.push_back(&body);
    return _solver.CreateBody(&definition);
}

// The last body fills the gap, so removal takes constant time but changes the order: taking slot 1
// out of A, B, C leaves A, C, with C's slot now 1.
void PhysicsWorld::remove(Body& body) {
    _solver.DestroyBody(body._solverBody);
    _bodies[body._slot] = _bodies.back();
    _bodies[body._slot]->_slot = body._slot;
    _bodies.pop_back();
}

void PhysicsWorld::advance(float seconds) {
    _behind += seconds;
    for (Body* body : _bodies)
        body->beginFrame(static_cast<float>(_behind));
    // If a step were 0.02 s, 0.05 s would make two steps due and leave 0.01 s, shown as a fraction
    // of 0.5.
    while (_behind >= Time::physicsStep - stepTolerance) {
        step();
        _behind -= Time::physicsStep;
    }
    showBodies(stepFraction());
}

// The tolerance can leave `_behind` a hair below zero, hence the clamp.
float PhysicsWorld::stepFraction() const {
    return clamp01(static_cast<float>(_behind / Time::physicsStep));
}

void PhysicsWorld::step() {
    // Step handlers must find objects where the last step put them, not in between as drawn.
    showBodies(1);
    World::current().run(World::Hook::PhysicsStep);
    for (Body* body : _bodies)
        body->beginStep();

    const auto start = std::chrono::steady_clock::now();
    _solver.Step(Time::physicsStep, velocityIterations, positionIterations);
    _solverTime += std::chrono::steady_clock::now() - start;

    reportContacts();
}

void PhysicsWorld::showBodies(float fraction) {
    for (Body* body : _bodies)
        body->show(fraction);
}

void PhysicsWorld::reportContacts() {
    for (const auto& [a, b] : _contacts) {
        // An earlier handler may have taken either out of the world.
        if (!a || !b || !a->_body || !b->_body)
            continue;
        a->_body->show(1);
        b->_body->show(1);
        a->tellHandlers(b);
        b->tellHandlers(a);
    }
    _contacts.clear();
}

const std::vector<Collider*>& PhysicsWorld::overlap(Vec2 center, float radius, std::uint32_t layerMask) {
    _found.clear();
    CircleQuery(center, radius, layerMask, _found).run(_solver);
    return _found;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    // Pairs that nobody listens to are not stored.
    if (a->hasHandlers() || b->hasHandlers())
        _contacts.emplace_back(a, b);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers are there for queries alone, so the solver need not follow what passes through them.
    if (a->IsSensor() || b->IsSensor())
        return false;
    // Either side can refuse the pair.
    return !colliderOf(a)->ignores(*colliderOf(b)) && !colliderOf(b)->ignores(*colliderOf(a));
}

} // namespace scrapline
