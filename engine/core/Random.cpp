/*
 * Advances a 64-bit state by a fixed step and scrambles a copy of it into each number, from which
 * both ranges draw once.
 */
#include "engine/core/Random.h"

#include "engine/core/Math.h"

namespace scrapline {

// SplitMix64: the standard library's distributions differ between its implementations.
std::uint64_t RandomSource::next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomSource::range(float low, float high) {
    // A float holds 24 bits exactly, so the fraction reaches 0 and 1 and both ends can occur.
    constexpr std::uint64_t largest = (1 << 24) - 1;
    return lerp(low, high, static_cast<float>(next() & largest) / largest);
}

int RandomSource::range(int low, int high) {
    if (high <= low)
        return low;
    // Subtracted in 64 bits, as the span of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

} // namespace scrapline
