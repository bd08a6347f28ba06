/*
 * Finds what a press or a turn of the wheel at a screen point would reach. Each canvas is walked
 * depth first, and one shared `WidgetHit` is overwritten by every widget that accepts the point,
 * so the last one drawn wins. `handlerOf` then climbs from that widget to a component that takes
 * the event. Colliders are looked up separately, through the main camera and without regard to
 * widgets.
 */
#include "engine/ui/Raycast.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

#include <limits>

namespace scrapline {

namespace {

/// How far a press may miss a collider, as a fraction of the view's height.
constexpr float fingerSlop = 0.02f;

struct Ray {
    Vec2 screenPoint, worldPoint;
    Camera* camera;
    bool filtered;

    bool meets(const SceneObject& object) const {
        const Affine& toWorld = object.worldMatrix();
        // A matrix with determinant 0, as of an object scaled to nothing, has no inverse, so such
        // an object is never hit.
        return toWorld.determinant() != 0 && object.rect().contains(toWorld.inverse().point(worldPoint));
    }
};

/// Goes in drawing order, so the last hit is the topmost.
void castInto(SceneObject& object, const Ray& ray, bool answers, WidgetHit& hit) {
    // Acted on only after the loop, since a later group, mask or filter can still rule the object
    // out.
    bool catches = false;
    for (const auto& owned : object.components()) {
        Component* component = owned.get();
        if (!component->running())
            continue;
        if (const auto* graphic = dynamic_cast<Graphic*>(component)) {
            catches = catches || graphic->raycastTarget();
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
            // Returning here or below skips the whole subtree and leaves `hit` as it was, so a
            // widget drawn earlier keeps it.
            if (!group->blocksRaycasts)
                return;
            // Passed down by value: a nested group cannot turn answers back on, and siblings are
            // unaffected. The widget is still recorded, so it covers what lies behind it.
            answers = answers && group->interactable;
        } else if (dynamic_cast<RectMask*>(component) && !ray.meets(object)) {
            return;
        }
        // Outside the chain above, because a graphic, group or mask may be a filter as well.
        if (auto* filter = dynamic_cast<RaycastFilter*>(component); filter && ray.filtered)
            if (!filter->IsRaycastLocationValid(ray.screenPoint, ray.camera))
                return;
    }
    if (catches && ray.meets(object))
        hit = {&object, answers};
    for (const auto& child : object.children())
        if (child->active())
            castInto(*child, ray, answers, hit);
}

WidgetHit cast(Vec2 screenPoint, bool filtered) {
    WidgetHit hit;
    for (Canvas* canvas : UiSystem::current().canvases()) {
        const Ray ray{screenPoint, canvas->screenToWorld(screenPoint), canvas->camera(), filtered};
        castInto(*canvas->object(), ray, true, hit);
    }
    return hit;
}

Collider* nearestPressable(const std::vector<Collider*>& colliders, Vec2 point) {
    Collider* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (Collider* collider : colliders) {
        // Measured to the object's position, not to the collider's edge. Of equally distant ones
        // the first stays.
        const float away = distance(Vec2(collider->object()->position()), point);
        if (away < least && pressHandlerOf(*collider)) {
            nearest = collider;
            least = away;
        }
    }
    return nearest;
}

} // namespace

WidgetHit WidgetHit::at(Vec2 screenPoint) {
    return cast(screenPoint, true);
}

WidgetHit WidgetHit::forWheel(Vec2 screenPoint) {
    return cast(screenPoint, false);
}

SceneObject* WidgetHit::handlerOf(std::initializer_list<PointerEventType> types) const {
    // A hit that does not answer yields null at once, even if an object above the swallowing group
    // has a handler.
    for (SceneObject* object = answers ? widget : nullptr; object; object = object->parent())
        for (const auto& component : object->components())
            if (const auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && component->running())
                for (const PointerEventType type : types)
                    if (handler->handles(type))
                        return object;
    return nullptr;
}

SceneObject* WidgetHit::pressTarget() const {
    return handlerOf({PointerEventType::Down, PointerEventType::Up, PointerEventType::Click});
}

WorldPressHandler* pressHandlerOf(Collider& collider) {
    if (auto* own = collider.get<WorldPressHandler>())
        return own;
    const RigidBody* body = collider.body();
    return body ? body->get<WorldPressHandler>() : nullptr;
}

Collider* pressableColliderAt(Vec2 screenPoint) {
    const Camera* camera = Camera::main();
    if (!camera)
        return nullptr;
    const Vec2 point = camera->screenToWorld(screenPoint);
    if (Collider* exact = nearestPressable(Physics::overlapPoint(point), point))
        return exact;
    // Tried only when nothing pressable lies exactly under the point, so a close neighbour cannot
    // take that press. With a view 10 units high the radius is 0.2.
    return nearestPressable(Physics::overlapCircle(point, camera->view().height * fingerSlop), point);
}

} // namespace scrapline
