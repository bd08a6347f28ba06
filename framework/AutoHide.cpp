/*
 * Asks the game controller's logic scheduler on each enable to call `Hdie` after `hideTime`, which
 * deactivates the object. Without a controller nothing is scheduled, so the object stays shown
 * until something else hides it.
 */
#include "framework/AutoHide.h"

#include "engine/core/Log.h"
#include "engine/scene/Description.h"
#include "simulation/GameController.h"

namespace scrapline::inline CommonWorkFlow {

void AutoHide::describe(Description& description) {
    Component::describe(description);
    description.field("hideTime", hideTime);
    description.method("Hdie", [this] { Hdie(); });
}

void AutoHide::OnEnable() {
    if (GameController* controller = GameController::_instance)
        controller->mLogicScheduler.Schedule(
            this, [this] { Hdie(); }, hideTime);
    else
        Log::error(object()->path() + ": there is no game controller to time its hiding");
}

void AutoHide::Hdie() {
    object()->active(false);
}

} // namespace scrapline::CommonWorkFlow
