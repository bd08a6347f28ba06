#pragma once

#include "tools/bake/Picture.h"

namespace scrapline::bake {

constexpr int pageSize = 2048;

/// The pixels around each sprite that repeat its edge.
constexpr int extrusion = 2;

/// Gives every picture its page and position, and returns the number of pages.
/// The pictures of a folder are drawn together, so they share a page whenever they fit on one.
int packPictures(std::vector<Picture>& pictures);

} // namespace scrapline::bake
