#pragma once

#include "engine/animation/Keyframe.h"

#include <vector>

namespace scrapline {

/// A number that changes with time. Stored as `[[time, value], [time, value, "Ease"], ...]`, or as one number.
class Curve {
public:
    using Key = Keyframe<float>;

    Curve() = default;
    /// The keys are in the order of their times.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// The first or last value outside the keys; 0 without keys.
    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

SCRAPLINE_STORED(Curve);

} // namespace scrapline
