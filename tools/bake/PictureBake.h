#pragma once

#include "tools/bake/Support.h"

namespace scrapline::bake {

/// Turns every SVG below the resources into atlas pages, sprites.json and icon.png.
/// Only pictures and pages whose content has changed since the last run are made again.
void bakePictures(const Folders& folders);

} // namespace scrapline::bake
