/*
 * Plays named clips, where `enabled` marks the state that is playing and `time` is its position.
 * `play` rewinds the other states before enabling the wanted one, and `playingState` relies on
 * that by taking the first enabled entry. `update` then moves that state on, poses it and raises
 * its events.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

namespace scrapline {

namespace {

// Touches no pose, so after `stop` or the end of a clip the object stays as it was last posed.
void rewind(AnimationState& state) {
    state.enabled = false;
    state.time = 0;
}

} // namespace

// Just the clip is stored; `enabled`, `time` and `speed` belong to the run.
void Stored<AnimationState>::load(AnimationState& state, const Json& json, StoreContext& context) {
    Stored<AnimationClip>::load(state.clip, json, context);
}

Json Stored<AnimationState>::store(AnimationState& state, StoreContext& context) {
    return Stored<AnimationClip>::store(state.clip, context);
}

void Animation::describe(Description& description) {
    ClipPlayer::describe(description);
    description.field("clips", _states);
    description.field("defaultClip", _defaultClip);
    description.field("playAutomatically", _playAutomatically);
}

void Animation::OnAfterLoad() {
    for (auto& [name, state] : _states.entries)
        state.clip.name(name);
    // With clips idle and run and the default walk, walk is reported and idle, the first entry,
    // takes its place. An empty default is replaced without a report.
    if (!_defaultClip.empty() && !state(_defaultClip))
        reportUnknown("clip", _defaultClip);
    if (!state(_defaultClip) && clipCount() > 0)
        _defaultClip = _states.entries.front().first;
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (_playAutomatically && !isPlaying())
        play();
}

void Animation::update(float seconds) {
    AnimationState* playing = playingState();
    if (!playing)
        return;
    const AnimationClip::Progress progress = playing->clip.advance(playing->time, seconds * playing->speed);
    // The state is settled first, so that whatever the pose or an event sets off can start a clip again.
    playing->time = progress.time;
    if (progress.ended)
        rewind(*playing);
    // Uses `progress.time` because `rewind` may have just set the state's own time to zero, and an
    // ended clip would then show its first pose instead of its last.
    playing->clip.pose(progress.time);
    raise(progress.events);
}

// An unknown name leaves the current clip playing. A clip that is already playing is not rewound:
// at 0.4 seconds it goes on from 0.4. The pose is applied at once, without waiting for `update`.
bool Animation::play(std::string_view clip) {
    AnimationState* wanted = state(clip);
    if (!wanted) {
        reportUnknown("clip", clip);
        return false;
    }
    for (auto& [name, other] : _states.entries)
        if (&other != wanted)
            rewind(other);
    wanted->enabled = true;
    sample();
    return true;
}

void Animation::stop() {
    for (auto& [name, state] : _states.entries)
        rewind(state);
}

bool Animation::isPlaying() const {
    return std::ranges::any_of(_states.entries, [](const auto& entry) { return entry.second.enabled; });
}

bool Animation::isPlaying(std::string_view clip) const {
    const AnimationState* found = _states.find(clip);
    return found && found->enabled;
}

// Applies the pose at the current time without moving it on or raising events.
void Animation::sample() {
    if (const AnimationState* playing = playingState())
        playing->clip.pose(playing->time);
}

AnimationClip* Animation::defaultClip() {
    AnimationState* found = state(_defaultClip);
    return found ? &found->clip : nullptr;
}

AnimationState* Animation::playingState() {
    for (auto& [name, state] : _states.entries)
        if (state.enabled)
            return &state;
    return nullptr;
}

} // namespace scrapline
