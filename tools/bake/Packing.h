#pragma once

#include "tools/bake/Picture.h"

namespace scrapline::bake {

constexpr int pageSize = 2048;

/// The pixels around each sprite that repeat its edge.
constexpr int extrusion = 2;

/// Gives each picture its page and place, filling one page after another. Returns the number of pages.
int packPictures(std::vector<Picture>& pictures);

} // namespace scrapline::bake
