/*
 * Takes a component through its life. `refresh` compares what the object and the enabled flag call
 * for with what is running, and calls the hooks that make up the difference; `finish` uses it to
 * switch off for good.
 */
#include "engine/scene/Component.h"

#include "engine/core/Streams.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

namespace scrapline {

void Component::describe(Description& description) {
    description.field("enabled", _enabled);
}

void Component::enabled(bool on) {
    _enabled = on;
    refresh();
}

void Component::destroy(float delay) {
    if (delay > 0)
        Timers::once(this, delay, [this] { destroy(); });
    else
        World::current()._doomedComponents.emplace_back(this);
}

void Component::startRoutine(Routine routine) {
    World::current().startRoutine(*this, std::move(routine));
}

// Any hook may switch the object or the component again, so the state is read anew after each.
void Component::refresh() {
    if (!_created && !_finished && _object->activeInScene()) {
        // Set before the hook, so that a nested `refresh` does not create twice. While `_creating`
        // is set such a call stops short of `OnEnable`, which follows below once `OnCreate` has
        // returned.
        _created = true;
        _creating = true;
        OnCreate();
        _creating = false;
    }
    const bool shouldRun = _enabled && !_finished && _object->activeInScene();
    if (_creating || shouldRun == _running)
        return;
    // Changed before the hook runs, so a hook that switches the component again finds the new
    // state and is answered at once.
    _running = shouldRun;
    if (shouldRun) {
        World::current().enlist(*this);
        OnEnable();
    } else {
        World::current().delist(*this);
        OnDisable();
    }
}

void Component::finish() {
    // With `_finished` set, `refresh` can only switch off, so `OnDisable` comes before
    // `OnDestroy`. A second call does nothing.
    if (std::exchange(_finished, true))
        return;
    refresh();
    if (_created)
        OnDestroy();
}

} // namespace scrapline
