#pragma once

#include "engine/scene/Component.h"

#include <vector>

class b2Body;
class b2Fixture;

namespace scrapline {

class Collider;

/// Ties one object and the colliders that move with it to the solver. It is in the solver only while it has a collider,
/// so a parked one costs nothing. For engine/physics/ only.
class Body {
public:
    enum class Type { Static, Kinematic, Dynamic };
    struct Settings {
        float mass = 1, gravityScale = 1, linearDamping = 0, angularDamping = 0.05f;
        bool fixedRotation = false, bullet = false;
    };

    /// Of the owner's object.
    explicit Body(const Component& owner) : _owner(owner) {}
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    SceneObject* object() const { return _owner.object(); }
    void type(Type type);
    void gravityScale(float scale);
    Vec2 velocity() const;
    void velocity(Vec2 velocity);
    /// Radians per second.
    float spin() const;
    void spin(float spin);
    void push(Vec2 force);

    void attach(Collider& collider);
    void detach(Collider& collider);
    /// Takes over a change of the collider's size.
    void reshape(Collider& collider);
    std::vector<Collider*> colliders() const;

    // For the `PhysicsWorld`, while the body is in it.

    /// Takes over changes of scale and moves made since the last frame; `secondsBehind` is the time that the solver
    /// has to catch up with them.
    void beginFrame(float secondsBehind);
    /// Takes over the moves made by `OnPhysicsStep` hooks and sets a kinematic body's velocity.
    void beginStep();
    /// Puts the object of a body that moves by itself between its last two steps; at 1 that is its true pose.
    void show(float fraction);

    /// Read when it enters the solver.
    Settings settings;

private:
    friend class PhysicsWorld;

    struct Pose {
        Vec2 position{0};
        float radians = 0;
        bool operator==(const Pose&) const = default;
    };
    /// A scaling, a turn and a move, in that order. A negative scale mirrors.
    struct Placement {
        Vec2 position{0}, scale{1};
        float degrees = 0;

        Placement within(const Placement& outer) const;
        float handedness() const { return scale.x * scale.y < 0 ? -1 : 1; }
    };
    struct Part {
        Collider* collider;
        /// In the solver body's space, which knows no scale.
        Placement placement;
        /// Null while the shape is too small to touch anything.
        b2Fixture* fixture = nullptr;
    };

    bool movesItself() const { return _type == Type::Dynamic || _coasting; }
    void enterSolver();
    void leaveSolver();
    void readParent();
    Pose objectPose();
    Pose solverPose() const;
    Placement placementOf(const Collider& collider) const;
    void build(Part& part);
    void spreadMass();
    /// A kinematic body takes `seconds` to get where its object has been put.
    void adoptMove(float seconds);
    void teleport(Pose pose);
    void rememberObject();
    void steer();

    const Component& _owner;
    b2Body* _solverBody = nullptr;
    std::size_t _slot = 0;
    Type _type = Type::Static;
    /// Kinematic, and moved by a velocity that was set rather than through its object.
    bool _coasting = false;
    /// Not stepped yet, so a move is still part of setting it up.
    bool _fresh = true;
    std::vector<Part> _parts;
    /// Its motion while it is out of the solver.
    Vec2 _parkedVelocity{0};
    float _parkedSpin = 0;

    Affine _parentMatrix;
    Placement _parent;

    // For a body that moves by itself: the step before the last, and how its object was left.
    Pose _previous, _shown;
    Vec2 _seenPosition{0};
    float _seenRotation = 0;

    // For a body that follows its object.
    Affine _seenMatrix;
    Pose _target;
    float _secondsToTarget = 0;
};

} // namespace scrapline
