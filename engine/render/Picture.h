#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scrapline {

/// Rows of RGBA bytes from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    /// Fully transparent.
    static Picture blank(int width, int height);
    /// Empty when the file cannot be read.
    static Picture readPng(const std::string& file);
    bool writePng(const std::string& file) const;

    /// The four bytes of a pixel.
    std::uint8_t* at(int x, int y) { return &rgba[4 * static_cast<std::size_t>(y * width + x)]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[4 * static_cast<std::size_t>(y * width + x)]; }
};

} // namespace scrapline
