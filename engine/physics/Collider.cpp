/*
 * Connects a collider to the Body that carries its shape, from enabling to disabling. The Body
 * belongs to the nearest RigidBody on or above the object, or else to the collider itself as a
 * static one. Changes of size reach the solver through outlineChanged, and new contacts reach the
 * components on both objects through tellHandlers.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Description.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

// Defined here because the header only declares Body, while the unique_ptr needs the whole type to
// delete it.
Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::describe(Description& description) {
    Component::describe(description);
    description.field("trigger", _trigger);
    description.field("offset", _offset);
    description.field("friction", _friction);
    description.field("bounciness", _bounciness);
    description.field("ignoreLayers", _ignoreLayers);
}

void Collider::OnEnable() {
    join();
}

void Collider::OnDisable() {
    leave();
}

RigidBody* Collider::body() const {
    // A body marked as destroyed can still be on its object; the search then goes on upwards.
    for (const SceneObject* holder = object(); holder; holder = holder->parent())
        if (RigidBody* found = holder->get<RigidBody>(); found && !found->_destroyed)
            return found;
    return nullptr;
}

bool Collider::isOnLayers(std::uint32_t layerMask) const {
    constexpr unsigned layerCount = 32;
    const auto layer = static_cast<unsigned>(object()->layer());
    // A negative layer turns into a huge unsigned number and fails the first test, which also
    // keeps the shift below 32. Layer 3 is in a mask of 8, since 8 >> 3 is 1.
    return layer < layerCount && (layerMask >> layer & 1) != 0;
}

void Collider::outlineChanged() {
    // While it is off there is nothing to rebuild: attach reads the outline afresh.
    if (_body)
        _body->reshape(*this);
}

void Collider::join() {
    if (RigidBody* rigidBody = body()) {
        // A child's collider is enabled before the body above it is.
        rigidBody->refreshType();
        _body = &rigidBody->_body;
    } else {
        // Kept after leaving, so turning the collider on again reuses it.
        if (!_staticBody)
            _staticBody = std::make_unique<Body>(*this);
        _body = _staticBody.get();
    }
    // The collider itself counts as a component, so the real count is at least 1 and zero forces a
    // new search around the new body.
    _componentsSeen = 0;
    _body->attach(*this);
}

void Collider::leave() {
    if (_body)
        std::exchange(_body, nullptr)->detach(*this);
}

void Collider::rejoin() {
    if (!_body)
        return;
    leave();
    join();
}

bool Collider::ignores(const Collider& other) const {
    return std::ranges::find(_ignoreLayers, other.object()->layer()) != _ignoreLayers.end();
}

bool Collider::hasHandlers() {
    const SceneObject* bodyObject = _body->object();
    // When both are the same object its components count twice, which does no harm, as the sum is
    // only compared with the last one.
    const std::size_t count = object()->components().size() + bodyObject->components().size();
    if (std::exchange(_componentsSeen, count) != count) {
        _handlers.clear();
        const auto collect = [this](const SceneObject* holder) {
            for (const auto& component : holder->components())
                if (dynamic_cast<CollisionHandler*>(component.get()))
                    _handlers.emplace_back(component.get());
        };
        collect(object());
        if (bodyObject != object())
            collect(bodyObject);
    }
    return !_handlers.empty();
}

void Collider::tellHandlers(Collider* other) {
    // Without a body the list from the last search is used, because hasHandlers needs the body's
    // object.
    if (_body && !hasHandlers())
        return;
    // Tested on each turn, as one handler may stop or destroy the next.
    for (Component* handler : _handlers)
        if (handler && handler->running())
            dynamic_cast<CollisionHandler*>(handler)->OnCollisionEnter(other);
}

void CircleCollider::describe(Description& description) {
    Collider::describe(description);
    description.field("radius", _radius);
}

void CircleCollider::radius(float radius) {
    if (std::exchange(_radius, radius) != radius)
        outlineChanged();
}

void BoxCollider::describe(Description& description) {
    Collider::describe(description);
    description.field("size", _size);
}

void BoxCollider::size(Vec2 size) {
    if (std::exchange(_size, size) != size)
        outlineChanged();
}

Collider::Outline BoxCollider::outline() const {
    const Vec2 half = _size / 2.0f;
    // Counterclockwise from the lower left: a size of (2, 1) gives (-1, -0.5), (1, -0.5), (1, 0.5)
    // and (-1, 0.5).
    return {0, {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

void PolygonCollider::describe(Description& description) {
    Collider::describe(description);
    description.field("points", _points);
}

void PolygonCollider::OnAfterLoad() {
    constexpr std::size_t fewest = 3, most = 8;
    if (_points.size() >= fewest && _points.size() <= most)
        return;
    Log::error(fmt::format("{}: a PolygonCollider needs {} to {} points, not {}", object()->path(), fewest, most,
                           _points.size()));
    // Without corners the outline counts as a circle of radius 0, for which Body::build makes no
    // fixture, so the collider stays attached but touches nothing.
    _points.clear();
}

} // namespace scrapline
