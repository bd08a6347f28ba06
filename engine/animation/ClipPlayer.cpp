/*
 * Enlists a player for updates when it is enabled, and passes clip events on to its object as
 * messages.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

namespace scrapline {

void ClipPlayer::OnEnable() {
    AnimationSystem::current().add(*this);
}

// The methods called may change clips, so `events` must not be a clip's own list.
void ClipPlayer::raise(const std::vector<AnimationEvent>& events) {
    for (const AnimationEvent& event : events)
        if (!object()->sendMessage(event.function, event.text))
            reportUnknown("method for the clip event", event.function);
}

void ClipPlayer::reportUnknown(std::string_view kind, std::string_view name) const {
    Log::error(fmt::format(R"({}: no {} "{}")", object()->path(), kind, name));
}

} // namespace scrapline
