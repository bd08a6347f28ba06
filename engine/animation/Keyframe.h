#pragma once

#include "engine/animation/Ease.h"

#include <algorithm>
#include <vector>

namespace scrapline {

/// Stored as `[time, value]` or `[time, value, "Ease"]`.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    /// Of the stretch that ends at this key.
    Ease ease = Ease::Linear;
};

/// The first key after `time`.
template <class T>
auto keyAfter(const std::vector<Keyframe<T>>& keys, float time) {
    return std::find_if(keys.begin(), keys.end(), [time](const Keyframe<T>& key) { return key.time > time; });
}

/// The value of the last key at or before `time`, or of the first key. There must be a key.
template <class T>
const T& heldValue(const std::vector<Keyframe<T>>& keys, float time) {
    const auto next = keyAfter(keys, time);
    return (next == keys.begin() ? next : next - 1)->value;
}

/// The value between the keys around `time`. There must be a key.
template <class T>
T blendedValue(const std::vector<Keyframe<T>>& keys, float time) {
    const auto next = keyAfter(keys, time);
    if (next == keys.begin() || next == keys.end())
        return heldValue(keys, time);
    const auto last = next - 1;
    return lerp(last->value, next->value, applyEase(next->ease, (time - last->time) / (next->time - last->time)));
}

/// The keys up to the first one that is malformed or out of order, which is an error.
template <class T>
std::vector<Keyframe<T>> loadKeyframes(const Json& json, StoreContext& context) {
    std::vector<Keyframe<T>> keys;
    context.expect(json.isArray(), "a list of keys");
    for (const Json& item : json.items()) {
        const Json::Items& parts = item.items();
        if (!context.expect((parts.size() == 2 || parts.size() == 3) && parts[0].isNumber(),
                            "[time, value] as a key") ||
            !context.expect(keys.empty() || keys.back().time <= parts[0].asFloat(), "keys in the order of their times"))
            break;
        Keyframe<T>& key = keys.emplace_back();
        key.time = parts[0].asFloat();
        Stored<T>::load(key.value, parts[1], context);
        if (parts.size() == 3)
            Stored<Ease>::load(key.ease, parts[2], context);
    }
    return keys;
}

} // namespace scrapline
