/*
 * Runs step functions over a span of time for as long as their owner exists. `Tween::run` puts a
 * shared `State` on the list of the `TweenSystem`, whose `update` advances it each frame and
 * removes it when it is over. A `Tween` is a handle to the same `State`, so it can still change or
 * kill a running tween. Steps and callbacks may start or kill tweens, or destroy the owner, which
 * is why `playing` is asked again after each of them.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Time.h"

namespace scrapline {

namespace {

/// Keeps rounding in the sum of frame times from costing a tween an extra frame.
constexpr double endTolerance = 1e-5;

// The types of the two member pointers pick the getter and the setter out of overloads that share
// a name.
template <class T>
Tween property(SceneObject* object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T end, float seconds) {
    return Tween::to(
        object, [=] { return (object->*get)(); }, [=](T value) { (object->*set)(value); }, end, seconds);
}

Tween turn(SceneObject* object, float (SceneObject::*get)() const, void (SceneObject::*set)(float), float end,
           float seconds) {
    // The starting angle is read at the first step, so turns made between the call and that step
    // count. The last step sets `end` itself, free of rounding and of the way `deltaAngle` took.
    return Tween::run(object, seconds, [=, from = std::optional<float>()](float t) mutable {
        if (!from)
            from = (object->*get)();
        (object->*set)(t == 1 ? end : *from + deltaAngle(*from, end) * t);
    });
}

} // namespace

struct Tween::State {
    Owner owner;
    float seconds = 0;
    std::function<void(float)> step;
    std::function<void()> onUpdate, onComplete;
    Ease ease = Ease::OutQuad;
    double elapsed = 0;
    bool unscaled = false, ended = false;

    bool playing() const { return !ended && !owner.expired(); }

    void advance() {
        elapsed += unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        // With 0 seconds the first step is already the last, and the division below is not
        // reached.
        const bool last = elapsed >= seconds - endTolerance;
        step(last ? 1 : applyEase(ease, static_cast<float>(elapsed / seconds)));
        if (playing() && onUpdate)
            onUpdate();
        if (last && playing()) {
            // Set before the callback, so the handle no longer counts as playing inside it. The
            // callback is moved out and released when it returns.
            ended = true;
            if (const auto callback = std::move(onComplete))
                callback();
        }
    }

    /// A callback may hold its own tween's handle, which would keep both for ever.
    void dropCallbacks() {
        ended = true;
        step = nullptr;
        onUpdate = onComplete = nullptr;
    }
};

Tween Tween::run(Owner owner, float seconds, std::function<void(float)> step) {
    Tween tween;
    // Fills the first three members of `State` by position, so their order matters; the rest keep
    // their defaults.
    tween._state = std::make_shared<State>(State{std::move(owner), seconds, std::move(step)});
    // The list may grow while `update` walks it. Each `State` has its own place in memory, so the
    // one being advanced does not move.
    TweenSystem::current()._running.push_back(tween._state);
    return tween;
}

Tween Tween::localPosition(SceneObject* object, Vec3 end, float seconds) {
    return property(object, &SceneObject::localPosition, &SceneObject::localPosition, end, seconds);
}

Tween Tween::anchoredPosition(SceneObject* object, Vec2 end, float seconds) {
    return property(object, &SceneObject::anchoredPosition, &SceneObject::anchoredPosition, end, seconds);
}

Tween Tween::localScale(SceneObject* object, Vec3 end, float seconds) {
    return property(object, &SceneObject::localScale, &SceneObject::localScale, end, seconds);
}

Tween Tween::rotation(SceneObject* object, float degrees, float seconds) {
    return turn(object, &SceneObject::rotation, &SceneObject::rotation, degrees, seconds);
}

Tween Tween::localRotation(SceneObject* object, float degrees, float seconds) {
    return turn(object, &SceneObject::localRotation, &SceneObject::localRotation, degrees, seconds);
}

Tween Tween::ease(Ease ease) const {
    if (_state)
        _state->ease = ease;
    return *this;
}

Tween Tween::onUpdate(std::function<void()> callback) const {
    // A tween that is over takes no callback, as nothing would drop it again after
    // `dropCallbacks`.
    if (playing())
        _state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::onComplete(std::function<void()> callback) const {
    if (playing())
        _state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::unscaled() const {
    if (_state)
        _state->unscaled = true;
    return *this;
}

// Just sets the flag, because a step may kill its own tween and must not be destroyed while it
// runs. `TweenSystem::update` drops the functions later.
void Tween::kill() const {
    if (_state)
        _state->ended = true;
}

bool Tween::playing() const {
    return _state && _state->playing();
}

TweenSystem::TweenSystem() = default;

// Handles elsewhere may outlive the system, so the callbacks are dropped here to break any cycle
// through them.
TweenSystem::~TweenSystem() {
    for (const auto& tween : _running)
        tween->dropCallbacks();
}

void TweenSystem::update() {
    // By index: callbacks start more tweens, which wait for the next frame.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i)
        if (Tween::State& tween = *_running[i]; tween.playing())
            tween.advance();

    // A tween whose owner is gone has not been marked as ended; `dropCallbacks` marks it, and the
    // removal below goes by that flag.
    for (const auto& tween : _running)
        if (!tween->playing())
            tween->dropCallbacks();
    std::erase_if(_running, [](const auto& tween) { return tween->ended; });
}

} // namespace scrapline
