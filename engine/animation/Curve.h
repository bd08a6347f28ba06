#pragma once

#include "engine/animation/Ease.h"

#include <vector>

namespace scrapline {

/// A number that changes with time. Stored as `[[time, value], [time, value, "Ease"], ...]`, or as one number.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        /// Of the stretch that ends at this key.
        Ease ease = Ease::Linear;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    /// The first or last value outside the keys; 0 without keys.
    float evaluate(float time) const;
};

SCRAPLINE_STORED(Curve);

} // namespace scrapline
