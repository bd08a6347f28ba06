/*
 * Ends groups of subscriptions together and runs the timers. Starting a timer stores it with a
 * copy of the subscription that the caller gets, so both share one flag; update counts down, calls
 * the actions and finally removes timers that were disposed or whose owner is gone.
 */
#include "engine/core/Streams.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace scrapline {

void DisposableGroup::add(Subscription subscription) {
    if (_disposed)
        subscription.dispose();
    else
        _members.push_back(std::move(subscription));
}

void DisposableGroup::dispose() {
    // Set first, so that whatever is added from now on is disposed at once.
    _disposed = true;
    for (const Subscription& member : std::exchange(_members, {}))
        member.dispose();
}

struct Timers::Timer {
    Owner owner;
    Subscription subscription;
    std::function<void()> action;
    float period;
    float left;
    bool repeats;
    std::int64_t startFrame;

    bool runs() const { return subscription.active() && !owner.expired(); }
};

Subscription Timers::once(Owner owner, float seconds, std::function<void()> action) {
    return start(std::move(owner), seconds, false, std::move(action));
}

Subscription Timers::interval(Owner owner, float seconds, std::function<void()> action) {
    return start(std::move(owner), seconds, true, std::move(action));
}

Subscription Timers::everyFrame(Owner owner, std::function<void()> action) {
    return interval(std::move(owner), 0, std::move(action));
}

Subscription Timers::start(Owner owner, float seconds, bool repeats, std::function<void()> action) {
    Subscription subscription = Subscription::begin();
    current()._timers.push_back(std::make_shared<Timer>(
        Timer{std::move(owner), subscription, std::move(action), seconds, seconds, repeats, Time::frameCount()}));
    return subscription;
}

void Timers::update() {
    // Thirty frames of 1/30 s must count as a second, whichever way the sum rounds.
    constexpr float tolerance = 1e-4f;
    // By index: an action may start more timers.
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        // The list holds pointers, so this reference survives when an action starts a timer and
        // the list grows.
        Timer& timer = *_timers[i];
        // Checked at each turn, because an earlier action in the same pass may have ended this
        // timer or destroyed its owner.
        if (!timer.runs() || timer.startFrame == Time::frameCount())
            continue;
        timer.left -= Time::deltaTime();
        if (timer.left > tolerance)
            continue;
        // Carries the overshoot into the next period: with period 0.1 and -0.02 left, 0.08
        // remains. After a long frame the floor of 0 drops missed ticks but one, which comes next
        // frame. A period of 0 stays at 0 and so fires every frame.
        timer.left = std::max(timer.left + timer.period, 0.0f);
        // Before the action, which thus already sees its one-time timer as ended.
        if (!timer.repeats)
            timer.subscription.dispose();
        timer.action();
    }
    // Removal waits until the loop is over, as it would shift the indices.
    std::erase_if(_timers, [](const auto& timer) { return !timer->runs(); });
}

} // namespace scrapline
