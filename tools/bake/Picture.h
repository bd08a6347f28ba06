#pragma once

#include "tools/bake/Bitmap.h"
#include "tools/bake/Svg.h"

namespace scrapline::bake {

/// One sprite on its way from a source file to its place on a page.
struct Picture {
    /// The sprite path, such as "Sprites/Icons/coin".
    std::string path;
    /// The file to name in an error.
    fs::path source;
    Svg svg;
    /// Whether empty margins are cut off. The pivot stays on the same point of the drawing.
    bool trimmed = false;

    /// Changes whenever the pixels do.
    std::string fingerprint;
    Bitmap bitmap;
    std::vector<double> pivot;
    std::vector<double> border;
    double pixelsPerUnit = 0;

    int page = 0;
    int x = 0;
    int y = 0;
};

} // namespace scrapline::bake
