/*
 * Moves a playback time through a keyframed clip, works out which events were passed on the way,
 * and loads and stores clips. `advance` changes nothing in the clip: it returns the new time,
 * whether the clip has ended, and copies of the events, which the caller raises after taking the
 * `pose`. The choice of passed events relies on `_events` being sorted by time, which both loading
 * and `addEvent` see to.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Resources.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

/// Keeps rounding in the sum of frame times from costing a clip an extra frame.
constexpr float endTolerance = 1e-5f;

} // namespace

void AnimationEvent::describe(Description& description) {
    description.field("time", time);
    description.field("function", function);
    description.field("text", text);
}

// An event goes behind those of the same time, so equal times keep the order in which they were
// added.
void AnimationClip::addEvent(AnimationEvent event) {
    const auto later = std::ranges::upper_bound(_events, event.time, {}, &AnimationEvent::time);
    _events.insert(later, std::move(event));
}

void AnimationClip::pose(float time) const {
    for (const AnimationTrack& track : _tracks)
        track.apply(time);
}

// In a looping clip of length 1, 0.3 seconds from 0.9 use up 0.1 to reach the end, wrap to 0 and
// finish at 0.2, with the events of both stretches in order.
AnimationClip::Progress AnimationClip::advance(float time, float seconds) const {
    Progress progress{std::clamp(time, 0.0f, _length)};
    if (seconds == 0)
        return progress;

    const bool forward = seconds > 0;
    const float start = forward ? 0 : _length, end = forward ? _length : 0;
    float left = std::abs(seconds);
    while (left >= std::abs(end - progress.time) - endTolerance) {
        left -= std::abs(end - progress.time);
        collectEvents(progress.time, end, forward, progress.events);
        // A loop without length would never use up `left`, so it ends like a clip that does not
        // loop.
        progress.ended = !_loop || _length <= endTolerance;
        progress.time = progress.ended ? end : start;
        // After an exact landing on the end, a loop waits at its start. An event at 0 is then
        // collected by the next forward call.
        if (progress.ended || left <= 0)
            return progress;
    }
    const float from = std::exchange(progress.time, progress.time + (forward ? left : -left));
    collectEvents(from, progress.time, forward, progress.events);
    return progress;
}

void AnimationClip::collectEvents(float from, float to, bool forward, std::vector<AnimationEvent>& passed) const {
    if (forward)
        std::ranges::copy_if(_events, std::back_inserter(passed), [=](const AnimationEvent& event) {
            // The start of a stretch is left out because the stretch before it has already counted
            // it. Time 0 is the exception, since no forward stretch ends there in a clip with
            // length.
            return (event.time > from || from == 0) && event.time <= to;
        });
    else
        std::copy_if(_events.rbegin(), _events.rend(), std::back_inserter(passed),
                     [=](const AnimationEvent& event) { return event.time < from && event.time >= to; });
}

void AnimationClip::describeContent(Description& description) {
    description.field("length", _length);
    description.field("loop", _loop);
    description.field("tracks", _tracks);
    description.field("events", _events);
}

void Stored<AnimationClip>::load(AnimationClip& clip, const Json& json, StoreContext& context) {
    const Json* content = json.isString() ? Resources::json(json.asString()) : &json;
    if (!content) {
        context.fail(fmt::format(R"(no clip "{}")", json.asString()));
        return;
    }
    Description description;
    clip.describeContent(description);
    description.load(*content, context);

    // Events written with the same time keep their written order.
    std::ranges::stable_sort(clip._events, {}, &AnimationEvent::time);
    const float lastEvent = clip._events.empty() ? 0 : std::max(0.0f, clip._events.back().time);
    if (!content->has("length")) {
        clip._length = lastEvent;
        for (const AnimationTrack& track : clip._tracks)
            clip._length = std::max(clip._length, track.endTime());
    } else if (!context.expect(clip._length >= lastEvent, "a clip that lasts until its last event")) {
        clip._length = lastEvent;
    }
}

// Writes the content in place, even for a clip that was loaded from a path.
Json Stored<AnimationClip>::store(AnimationClip& clip, StoreContext& context) {
    Description description;
    clip.describeContent(description);
    return description.store(context);
}

} // namespace scrapline
