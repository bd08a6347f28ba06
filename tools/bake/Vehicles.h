#pragma once

#include "tools/bake/Picture.h"

namespace scrapline::bake {

/// Whether the picture is the source of a vehicle: its root has `data-tears`.
bool isVehicle(const Picture& picture);

/// The seventeen sprites of a vehicle: four looks, three torn pieces of each, and the small piece.
/// docs/art.md says how a source is drawn.
std::vector<Picture> deriveVehicle(const Picture& source);

} // namespace scrapline::bake
