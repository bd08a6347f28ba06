#pragma once

#include "engine/core/Math.h"

#include <array>

namespace scrapline {

struct Vertex {
    Vec2 position{0};
    /// For the `Painter`: within the sprite, from (0, 0) at its lower left to (1, 1).
    Vec2 uv{0};
    Color color;
};

/// A triangle or a convex quadrilateral, with room for the corners that cutting it along the axes can add.
struct Polygon {
    std::array<Vertex, 12> corners;
    int count = 0;

    Rect bounds() const;
    /// Keeps what lies on the side `sign` of the line where the coordinate `axis` is `limit`.
    void cut(int axis, float limit, float sign);
    void cutTo(Rect area);
};

} // namespace scrapline
