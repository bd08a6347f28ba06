/*
 * Thickens a glyph's coverage image by stamping a soft disc around its covered pixels and keeping
 * the strongest value at each place.
 */
#include "engine/text/GlyphImage.h"

#include <algorithm>
#include <cmath>

namespace scrapline {

GlyphImage GlyphImage::grown(float radius) const {
    constexpr int full = 255;
    // A radius of 1.5 gives a reach of 2 and a stamp 5 pixels wide; the result grows by 2 on each
    // side.
    const int reach = static_cast<int>(std::ceil(radius)), side = 2 * reach + 1;
    GlyphImage result{left - reach, top + reach, width + 2 * reach, height + 2 * reach};
    result.coverage.resize(static_cast<std::size_t>(result.width) * result.height);

    // A pixel's coverage says how far the contour lies beyond its centre, which keeps the grown edge smooth.
    std::vector<int> gain;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            gain.push_back(static_cast<int>(full * (radius - std::hypot(x, y))));

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int here = at(x, y);
            if (here == 0)
                continue;
            // Deep inside the glyph a full stamp is not needed, only the pixel itself. Pixels at
            // the image's border do not qualify, as at gives 0 outside.
            if (std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == full) {
                result.coverage[(y + reach) * result.width + x + reach] = full;
                continue;
            }
            // The result is offset by reach, so the stamp's corner falls on (x, y). With radius
            // 1.5 a direct neighbour gains 127, so coverage 100 puts 227 there unless a higher
            // value stands already.
            for (int row = 0; row < side; ++row) {
                std::uint8_t* target = &result.coverage[(y + row) * result.width + x];
                for (int column = 0; column < side; ++column)
                    target[column] = static_cast<std::uint8_t>(
                        std::clamp<int>(here + gain[row * side + column], target[column], full));
            }
        }
    return result;
}

} // namespace scrapline
