#pragma once

#include "engine/physics/Body.h"
#include "engine/scene/Component.h"

namespace scrapline {

/// Moves its object with the colliders on it and below it. Setting the object's position teleports a dynamic body;
/// a kinematic one is given the velocity that takes it there, unless the jump is longer than one unit.
/// It stands still while it is disabled or none of its colliders is on.
/// Stored: "kinematic", "mass", "gravityScale", "linearDamping", "angularDamping", "fixedRotation", "bullet".
class RigidBody : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;
    void OnEnable() override { refreshType(); }
    void OnDisable() override { refreshType(); }
    void OnDestroy() override;

    bool kinematic() const { return _kinematic; }
    void kinematic(bool on);
    float gravityScale() const { return _body.settings.gravityScale; }
    void gravityScale(float scale) { _body.gravityScale(scale); }
    Vec2 velocity() const { return _body.velocity(); }
    void velocity(Vec2 velocity) { _body.velocity(velocity); }
    /// Degrees per second.
    float angularVelocity() const { return _body.spin() / radiansPerDegree; }
    void angularVelocity(float degreesPerSecond) { _body.spin(degreesPerSecond * radiansPerDegree); }
    /// Acts during the next step.
    void addForce(Vec2 force) { _body.push(force); }

private:
    friend class Collider;

    void refreshType();

    Body _body{*this};
    bool _kinematic = false, _destroyed = false;
};

} // namespace scrapline
