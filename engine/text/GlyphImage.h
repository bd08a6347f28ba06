#pragma once

#include <cstdint>
#include <vector>

namespace scrapline {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphImage {
    /// Its upper left corner, in pixels from the pen; y grows upward.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;

    /// 0 outside.
    std::uint8_t at(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < height ? coverage[y * width + x] : 0;
    }
    /// Everything within `radius` pixels of the glyph. Unlike a stroke of its contours, this has no holes or spikes
    /// where they are narrow or overlap.
    GlyphImage grown(float radius) const;
};

} // namespace scrapline
