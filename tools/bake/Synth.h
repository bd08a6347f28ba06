#pragma once

#include "tools/bake/Score.h"

#include <array>

namespace scrapline::bake {

constexpr int sampleRate = 44100;

/// The left and the right channel, full scale being 1.
using Stereo = std::array<std::vector<float>, 2>;

/// Plays a score. The same score always gives the same samples.
Stereo synthesise(const Score& score);

} // namespace scrapline::bake
