#pragma once

#include "engine/core/Math.h"

namespace scrapline {

/// Where the game's screen shows in a window: as large as fits, in the middle, between black bars.
class Letterbox {
public:
    explicit Letterbox(Vec2 windowSize);

    /// In whole units of the window, from its lower left.
    Rect area() const { return _area; }
    /// The point of the screen that shows at a point of the window; beyond the screen's edges for one on a bar.
    Vec2 screenPoint(Vec2 windowPoint) const;

private:
    Vec2 _screen;
    Rect _area;
};

} // namespace scrapline
