#pragma once

#include "engine/ui/Pointer.h"

#include <initializer_list>

namespace scrapline {

/// The topmost widget at a point of the screen.
struct WidgetHit {
    SceneObject* widget = nullptr;
    /// False when a canvas group above it swallows presses.
    bool answers = false;

    /// Asks every running filter on the way, also those that other widgets cover.
    static WidgetHit at(Vec2 screenPoint);
    /// As if there were no filters: the wheel must not scroll a widget away from under the hole that shows it.
    static WidgetHit forWheel(Vec2 screenPoint);

    /// The nearest object, from the widget upward, with a running handler for one of these; null for none.
    SceneObject* handlerOf(std::initializer_list<PointerEventType> types) const;
    /// The object that a press would go to.
    SceneObject* pressTarget() const;
};

/// The component that takes presses on a collider; null for none.
WorldPressHandler* pressHandlerOf(Collider& collider);

/// The collider with a press handler under a point of the screen, or failing that within a finger's width of it.
Collider* pressableColliderAt(Vec2 screenPoint);

} // namespace scrapline
