/*
 * Has the default clip's end call a method by name and passes that call on to a stored callback.
 * `Init` ties the event to the clip, and `describe` publishes the method under the same string.
 */
#include "framework/AnimationCBEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/Description.h"
#include "presentation/AnimationExtension.h"

namespace scrapline::inline VornFrame {

namespace {

constexpr std::string_view endMethod = "AnimationEventEndCB";

} // namespace

void AnimationCBEvent::describe(Description& description) {
    Component::describe(description);
    description.method(endMethod, [this](const std::string& key) { AnimationEventEndCB(key); });
}

void AnimationCBEvent::Init(Callback cb) {
    animation = bind<Animation>();
    if (const AnimationClip* clip = animation->defaultClip())
        AnimationExtension::AddEventEnding(animation, clip->name(), endMethod);
    else
        Log::error(object()->path() + ": there is no default clip whose end could be reported");
    AnimationEnd = std::move(cb);
}

void AnimationCBEvent::AnimationEventEndCB(const std::string& /*key*/) {
    // Calls a copy, so the callback may call `Init` and replace `AnimationEnd` while it runs.
    if (const Callback callback = AnimationEnd)
        callback();
}

} // namespace scrapline::VornFrame
