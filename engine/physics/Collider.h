#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace scrapline {

class RigidBody;

/// A shape of the nearest `RigidBody` on or above its object; static when there is none. It follows the object's world
/// scale, mirroring included. Stored: "trigger", "offset", "friction", "bounciness", and "ignoreLayers", a list of the
/// layers it never touches.
class Collider : public Component {
public:
    void describe(Description& description) override;
    RigidBody* body() const;
};

/// Stored: "radius".
class CircleCollider : public Collider {
public:
    void describe(Description& description) override;
    float radius() const;
    void radius(float radius);
};

/// Stored: "size".
class BoxCollider : public Collider {
public:
    void describe(Description& description) override;
    Vec2 size() const;
    void size(Vec2 size);
};

/// Stored: "points", three to eight corners of a convex shape.
class PolygonCollider : public Collider {
public:
    void describe(Description& description) override;
};

/// For a component on a collider's or its body's object.
class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;
    /// After the step in which the two began to touch.
    virtual void OnCollisionEnter(Collider* other) = 0;
};

} // namespace scrapline
