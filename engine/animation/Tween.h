#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Service.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace scrapline {

/// A handle to a change of a value over time; letting go of it stops nothing. A tween ends with its owner, runs whether
/// or not the owner is active, and eases `OutQuad` unless told otherwise. One started from another's callback takes
/// its first step in the next frame.
class Tween {
public:
    /// A handle to nothing; every operation on it does nothing.
    Tween() = default;

    /// Calls `step` with the eased fraction every frame, last with exactly 1.
    static Tween run(Owner owner, float seconds, std::function<void(float)> step);
    /// `T` is float, `Vec2`, `Vec3` or `Color`.
    template <class T, class Set>
    static Tween between(Owner owner, T from, T to, float seconds, Set set) {
        return run(std::move(owner), seconds, [=](float t) { set(lerp(from, to, t)); });
    }
    /// From whatever `get` gives at the tween's first step.
    template <class T, class Get, class Set>
    static Tween to(Owner owner, Get get, Set set, T end, float seconds) {
        return run(std::move(owner), seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from)
                from = get();
            set(lerp(*from, end, t));
        });
    }
    static Tween localPosition(SceneObject* object, Vec3 end, float seconds);
    static Tween anchoredPosition(SceneObject* object, Vec2 end, float seconds);
    static Tween localScale(SceneObject* object, Vec3 end, float seconds);
    /// Both turn the shorter way.
    static Tween rotation(SceneObject* object, float degrees, float seconds);
    static Tween localRotation(SceneObject* object, float degrees, float seconds);
    /// Jolts the object about wherever it is, `vibrato` times a second, each jolt within `randomness` degrees of
    /// straight back. Overlapping shakes, and putting the object elsewhere meanwhile, leave no lasting offset.
    static Tween shakePosition(SceneObject* object, float seconds, Vec3 strength, int vibrato, float randomness,
                               bool fadeOut);

    Tween ease(Ease ease) const;
    /// After each step.
    Tween onUpdate(std::function<void()> callback) const;
    Tween onComplete(std::function<void()> callback) const;
    /// Ignores the time scale.
    Tween unscaled() const;
    /// Stops it where it is, without the completion callback.
    void kill() const;
    bool playing() const;
    /// Whether the handle was ever given a tween.
    explicit operator bool() const { return _state != nullptr; }

private:
    friend class TweenSystem;
    struct State;

    std::shared_ptr<State> _state;
};

/// All running tweens, stepped in the order in which they were started.
class TweenSystem : public Service<TweenSystem> {
public:
    TweenSystem();
    ~TweenSystem();
    void update();

private:
    friend class Tween;

    std::vector<std::shared_ptr<Tween::State>> _running;
};

} // namespace scrapline
