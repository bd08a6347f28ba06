/*
 * Plays one state at a time and follows its `next` when its clip ends. `enter` sets the current
 * state, its time and the ended flag together, whether the change comes from `play`, `OnEnable` or
 * `update`. `_current` points into `_states`, so that list must not grow or be reordered while a
 * state is current. `OnAfterLoad` clears unknown state names first, which later code counts on.
 */
#include "engine/animation/Animator.h"

namespace scrapline {

void Animator::State::describe(Description& description) {
    description.field("clip", clip);
    description.field("speed", speed);
    description.field("speedParameter", speedParameter);
    description.field("next", next);
}

void Animator::describe(Description& description) {
    ClipPlayer::describe(description);
    description.field("states", _states);
    description.field("defaultState", _defaultState);
}

void Animator::OnAfterLoad() {
    const auto dropIfUnknown = [this](std::string& name) {
        if (!name.empty() && !_states.find(name))
            reportUnknown("state", std::exchange(name, {}));
    };
    for (auto& [name, state] : _states.entries) {
        state.clip.name(name);
        dropIfUnknown(state.next);
        // An unknown parameter reads as 0, which would keep the state from moving until someone
        // set it.
        if (!state.speedParameter.empty())
            setFloat(state.speedParameter, 1);
    }
    dropIfUnknown(_defaultState);
    if (_defaultState.empty() && !_states.entries.empty())
        _defaultState = _states.entries.front().first;
    // Gives `play` with an empty name and `currentState` a state to work with before the first
    // `OnEnable`.
    _current = _states.find(_defaultState);
}

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    if (const State* state = _states.find(_defaultState))
        enter(*state, std::nullopt);
}

void Animator::play(std::string_view state, std::optional<float> normalizedTime) {
    const State* wanted = state.empty() ? _current : _states.find(state);
    if (!wanted)
        reportUnknown("state", state);
    else if (normalizedTime || wanted != _current || (_ended && speedOf(*wanted) != 0))
        enter(*wanted, normalizedTime);
}

std::string_view Animator::currentState() const {
    return _current ? _current->clip.name() : std::string_view();
}

float Animator::getFloat(std::string_view parameter) const {
    const float* value = _parameters.find(parameter);
    return value ? *value : 0;
}

void Animator::setFloat(std::string_view parameter, float value) {
    if (float* known = _parameters.find(parameter))
        *known = value;
    else
        _parameters.entries.emplace_back(parameter, value);
}

void Animator::update(float seconds) {
    if (!_current)
        return;
    const State& state = *_current;
    const float step = seconds * speedOf(state);
    // An ended state goes on once its speed points away from the end it reached. A clip of length
    // 2 that stopped at 2 runs back when its speed parameter turns negative.
    const bool turnedAround = step > 0 ? _time < state.clip.length() : step < 0 && _time > 0;
    if (_ended && !turnedAround)
        return;

    const AnimationClip::Progress progress = state.clip.advance(_time, step);
    _time = progress.time;
    _ended = progress.ended;
    state.clip.pose(_time);
    // The name is empty or known after loading, so the result of `find` is not null. Time left
    // over from the ended clip is dropped.
    if (_ended && !state.next.empty())
        enter(*_states.find(state.next), std::nullopt);
    // Comes last, so that a `play` called by an event's method is not overridden by `next`.
    raise(progress.events);
}

float Animator::speedOf(const State& state) const {
    return state.speed * (state.speedParameter.empty() ? 1 : getFloat(state.speedParameter));
}

void Animator::enter(const State& state, std::optional<float> normalizedTime) {
    _current = &state;
    // A start time counts from the beginning of the clip in either direction: 0.25 of a clip of
    // length 2 is 0.5, even when it runs backward.
    _time = clamp01(normalizedTime.value_or(speedOf(state) < 0 ? 1 : 0)) * state.clip.length();
    _ended = false;
    state.clip.pose(_time);
}

} // namespace scrapline
