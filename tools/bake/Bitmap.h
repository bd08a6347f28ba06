#pragma once

#include "tools/bake/Support.h"

#include <cstdint>

namespace scrapline::bake {

/// A rectangle of pixels, from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// An RGBA picture with straight alpha, top row first.
class Bitmap {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height) {}

    static Bitmap load(const fs::path& png);
    void save(const fs::path& png) const;

    int width() const { return _width; }
    int height() const { return _height; }

    /// The smallest area that holds everything visible; without width if nothing is.
    Area visibleArea() const;

    /// A copy of an area. Where the area reaches beyond the picture, the edge pixels are repeated.
    Bitmap cut(const Area& area) const;

    void paste(const Bitmap& source, int x, int y);

    /// Gives invisible pixels the colour of the nearest visible one, so that filtering leaves no dark fringe.
    void bleed();

private:
    Pixel& at(int x, int y) { return _pixels[size_t(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[size_t(y) * _width + x]; }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace scrapline::bake
