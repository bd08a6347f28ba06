#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace scrapline {

class Body;
class RigidBody;

/// A shape of the nearest `RigidBody` on or above its object; static when there is none. It follows the object's world
/// scale, mirroring included. Stored: "trigger" (it touches nothing, and only queries see it), "offset", "friction"
/// (0.4), "bounciness", and "ignoreLayers", a list of the layers it never touches.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void describe(Description& description) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { rejoin(); }

    RigidBody* body() const;
    bool isOnLayers(std::uint32_t layerMask) const;

protected:
    /// A circle unless it has corners; in its object's space, before the offset.
    struct Outline {
        float radius = 0;
        std::vector<Vec2> corners;
    };

    virtual Outline outline() const { return {}; }
    void outlineChanged();

private:
    friend class Body;
    friend class PhysicsWorld;
    friend class RigidBody;

    void join();
    void leave();
    /// Looks for its body again, if it is in the world.
    void rejoin();
    bool ignores(const Collider& other) const;
    bool hasHandlers();
    void tellHandlers(Collider* other);

    bool _trigger = false;
    Vec2 _offset{0};
    float _friction = 0.4f, _bounciness = 0;
    std::vector<int> _ignoreLayers;

    /// Null while it is off.
    Body* _body = nullptr;
    std::unique_ptr<Body> _staticBody;
    /// The handlers are looked for again only when the number of components around it has changed.
    std::vector<Ref<Component>> _handlers;
    std::size_t _componentsSeen = 0;
};

/// Stored: "radius".
class CircleCollider : public Collider {
public:
    void describe(Description& description) override;
    float radius() const { return _radius; }
    void radius(float radius);

private:
    Outline outline() const override { return {_radius}; }

    float _radius = 0.5f;
};

/// Stored: "size".
class BoxCollider : public Collider {
public:
    void describe(Description& description) override;
    Vec2 size() const { return _size; }
    void size(Vec2 size);

private:
    Outline outline() const override;

    Vec2 _size{1};
};

/// Stored: "points", three to eight corners of a convex shape.
class PolygonCollider : public Collider {
public:
    void describe(Description& description) override;
    void OnAfterLoad() override;

private:
    Outline outline() const override { return {0, _points}; }

    std::vector<Vec2> _points;
};

/// For a component on a collider's or its body's object.
class CollisionHandler {
public:
    virtual ~CollisionHandler() = default;
    /// After the step in which the two began to touch.
    virtual void OnCollisionEnter(Collider* other) = 0;
};

} // namespace scrapline
