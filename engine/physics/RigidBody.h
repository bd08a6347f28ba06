#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// Moves its object with the colliders on it and below it. Setting the object's position teleports a dynamic body;
/// a kinematic one is given the velocity that takes it there, unless the jump is long.
/// Stored: "kinematic", "mass", "gravityScale", "linearDamping", "angularDamping", "fixedRotation", "bullet".
class RigidBody : public Component {
public:
    void describe(Description& description) override;

    bool kinematic() const;
    void kinematic(bool on);
    float gravityScale() const;
    void gravityScale(float scale);
    Vec2 velocity() const;
    void velocity(Vec2 velocity);
    /// Degrees per second.
    float angularVelocity() const;
    void angularVelocity(float degreesPerSecond);
    /// Both act during the next step.
    void addForce(Vec2 force);
    void addTorque(float torque);
};

} // namespace scrapline
