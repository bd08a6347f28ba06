#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

#include <functional>
#include <memory>
#include <vector>

namespace scrapline {

/// The means to end a timer or a stream's listener. Letting go of it ends nothing. Copies end the same one.
class Subscription {
public:
    Subscription() = default;
    static Subscription begin() { return Subscription(std::make_shared<bool>(true)); }

    bool active() const { return _active && *_active; }
    void dispose() const {
        if (_active)
            *_active = false;
    }

private:
    explicit Subscription(std::shared_ptr<bool> active) : _active(std::move(active)) {}
    std::shared_ptr<bool> _active;
};

/// Subscriptions that end together. One added after the end is ended at once.
class DisposableGroup {
public:
    void add(Subscription subscription);
    void dispose();

private:
    std::vector<Subscription> _members;
    bool _disposed = false;
};

/// A stream that its holder pushes values into. Nothing passes after `complete`.
template <class... Args>
class Subject {
public:
    Subscription subscribe(Owner owner, std::function<void(Args...)> onNext, std::function<void()> onCompleted = {}) {
        if (_completed) {
            if (onCompleted)
                onCompleted();
            return {};
        }
        _observers.push_back({std::move(owner), Subscription::begin(), std::move(onNext), std::move(onCompleted)});
        return _observers.back().subscription;
    }
    void push(Args... args) {
        std::erase_if(_observers, [](const Observer& observer) { return !observer.listens(); });
        for (const Observer& observer : std::vector(_observers))
            if (observer.listens())
                observer.onNext(args...);
    }
    void complete() {
        _completed = true;
        for (const Observer& observer : std::exchange(_observers, {}))
            if (observer.listens() && observer.onCompleted)
                observer.onCompleted();
    }

private:
    struct Observer {
        Owner owner;
        Subscription subscription;
        std::function<void(Args...)> onNext;
        std::function<void()> onCompleted;
        bool listens() const { return subscription.active() && !owner.expired(); }
    };
    std::vector<Observer> _observers;
    bool _completed = false;
};

/// Timers on scaled time. They run after `OnFrame`, at most once a frame, from the frame after the one that started
/// them, whether or not their owner is active.
class Timers : public Service<Timers> {
public:
    static Subscription once(Owner owner, float seconds, std::function<void()> action);
    /// The first tick comes one period from now.
    static Subscription interval(Owner owner, float seconds, std::function<void()> action);
    static Subscription everyFrame(Owner owner, std::function<void()> action);

    void update();

private:
    struct Timer;
    static Subscription start(Owner owner, float seconds, bool repeats, std::function<void()> action);
    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace scrapline
