/*
 * Runs stored callbacks by event kind, in the order they were added.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/scene/Description.h"

#include <algorithm>

namespace scrapline {

void EventTrigger::describe(Description& description) {
    Component::describe(description);
    description.field("pressScale", _pressScale);
}

bool EventTrigger::handles(PointerEventType type) const {
    return std::ranges::find(_entries, type, &Entry::type) != _entries.end();
}

void EventTrigger::OnPointer(const PointerEvent& event) {
    // Loops over a copy, because a callback that adds or clears entries would otherwise pull the
    // list, and itself, from under the loop.
    for (const Entry& entry : std::vector(_entries))
        if (entry.type == event.type)
            entry.callback(event);
}

void EventTrigger::add(PointerEventType type, std::function<void(const PointerEvent&)> callback) {
    // An empty function is not stored, since calling it would throw.
    if (callback)
        _entries.push_back({type, std::move(callback)});
}

void EventTrigger::clear() {
    _entries.clear();
}

} // namespace scrapline
