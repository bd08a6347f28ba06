#pragma once

#include "engine/core/Math.h"

namespace scrapline {

/// The colours in which the press and the teeth glow: while boosted, and at top speed.
inline constexpr Color boostGlow{1, 1, 1, 1}, topSpeedGlow{1, 221 / 255.0f, 0, 1};

} // namespace scrapline
