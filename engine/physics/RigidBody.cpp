/*
 * Stores a body's settings, decides its solver type and makes colliders look for their body again
 * when a rigid body comes or goes. The type follows from two inputs, being enabled and being
 * kinematic, so a change of either goes through `refreshType`.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"

namespace scrapline {

void RigidBody::describe(Description& description) {
    Component::describe(description);
    description.field("kinematic", _kinematic);
    description.field("mass", _body.settings.mass);
    description.field("gravityScale", _body.settings.gravityScale);
    description.field("linearDamping", _body.settings.linearDamping);
    description.field("angularDamping", _body.settings.angularDamping);
    description.field("fixedRotation", _body.settings.fixedRotation);
    description.field("bullet", _body.settings.bullet);
}

void RigidBody::OnCreate() {
    // Added by code, it finds colliders that have been static so far.
    for (SceneObject* below : object()->subtree())
        for (const auto& component : below->components())
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->_body != &_body)
                collider->rejoin();
}

void RigidBody::OnDestroy() {
    // Set ahead of the loop, so that the flag already holds while the colliders rejoin.
    _destroyed = true;
    for (Collider* collider : _body.colliders())
        collider->rejoin();
}

void RigidBody::kinematic(bool on) {
    _kinematic = on;
    refreshType();
}

void RigidBody::refreshType() {
    // Being disabled outranks being kinematic: a disabled kinematic body is static, and turns
    // kinematic again once enabled.
    _body.type(!enabled() ? Body::Type::Static : _kinematic ? Body::Type::Kinematic : Body::Type::Dynamic);
}

} // namespace scrapline
