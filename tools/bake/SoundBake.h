#pragma once

#include "tools/bake/Support.h"

namespace scrapline::bake {

/// Turns every .score below the resources into a WAV file of the same path.
void bakeSounds(const Folders& folders);

} // namespace scrapline::bake
