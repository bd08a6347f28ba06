#pragma once

#include "engine/core/Service.h"

#include <cstdint>

namespace scrapline {

/// A sequence of random numbers that depends on its seed alone, on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next();
    /// From `low` to `high`, both included.
    float range(float low, float high);
    /// From `low` up to but not including `high`; `low` when there is no such number.
    int range(int low, int high);

private:
    std::uint64_t _state;
};

/// The game's chance.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : _game(seed), _cosmetic(~seed) {}

    static float range(float low, float high) { return current()._game.range(low, high); }
    static int range(int low, int high) { return current()._game.range(low, high); }
    static float value() { return range(0.0f, 1.0f); }
    /// For what only shows (particles, shakes), so that a change of looks leaves the play of a seed as it was.
    static RandomSource& cosmetic() { return current()._cosmetic; }

private:
    RandomSource _game, _cosmetic;
};

} // namespace scrapline
