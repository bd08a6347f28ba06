#include "presentation/AnimationExtension.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

/// Null, with an error in the log, when there is none.
AnimationState* stateOf(Animation* anim, std::string_view clipName) {
    AnimationState* state = anim->state(clipName);
    if (!state)
        Log::error(fmt::format("该动画没有对应的动画 {} clipName {}", anim->object()->name(), clipName));
    return state;
}

void playFrom(Animation* anim, AnimationState& state, float time, float speed) {
    state.time = time;
    state.speed = speed;
    anim->play(state.clip.name());
}

void showFrame(Animation* anim, AnimationState& state, float time) {
    playFrom(anim, state, time, state.speed);
    state.enabled = false;
}

} // namespace

float AnimationExtension::GetClipLength(Animation* anim, std::string_view clipName) {
    const AnimationState* state = stateOf(anim, clipName);
    return state ? state->clip.length() : 0;
}

void AnimationExtension::ForwardPlay(Animation* anim, std::string_view clipName) {
    if (AnimationState* state = stateOf(anim, clipName))
        playFrom(anim, *state, 0, 1);
}

void AnimationExtension::BackwardPlay(Animation* anim, std::string_view clipName, bool useCurrentTime) {
    if (AnimationState* state = stateOf(anim, clipName))
        playFrom(anim, *state, useCurrentTime && state->time > 0 ? state->time : state->clip.length(), -1);
}

void AnimationExtension::ResetAnimToFirst(Animation* anim, std::string_view name) {
    if (AnimationState* state = stateOf(anim, name))
        showFrame(anim, *state, 0);
}

void AnimationExtension::ResetAnimToLast(Animation* anim, std::string_view name) {
    if (AnimationState* state = stateOf(anim, name))
        showFrame(anim, *state, state->clip.length());
}

void AnimationExtension::AddEventStarting(Animation* anim, std::string_view clipName, std::string_view methodName) {
    AddEventRuntime(anim, clipName, methodName, 0);
}

void AnimationExtension::AddEventEnding(Animation* anim, std::string_view clipName, std::string_view methodName) {
    const AnimationState* state = anim->state(clipName);
    AddEventRuntime(anim, clipName, methodName, state ? state->clip.length() : 0);
}

void AnimationExtension::AddEventRuntime(Animation* anim, std::string_view clipName, std::string_view methodName,
                                         float eventTime) {
    if (anim->clipCount() == 0)
        return;
    if (AnimationState* state = stateOf(anim, clipName); state && !IsContainAnimEvent(&state->clip, methodName))
        state->clip.addEvent({eventTime, std::string(methodName), std::string(clipName)});
}

void AnimationExtension::AddAnimEventInSometime(Animation* anim, std::string_view clipName, std::string_view methodName,
                                                float _time) {
    AddEventRuntime(anim, clipName, methodName, _time);
}

bool AnimationExtension::IsContainAnimEvent(const AnimationClip* animationClip, std::string_view methodName) {
    return std::ranges::any_of(animationClip->events(),
                               [methodName](const AnimationEvent& event) { return event.function == methodName; });
}

} // namespace scrapline
