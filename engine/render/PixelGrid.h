#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace scrapline {

/// Keeps a widget on whole pixels, where it is sharpest, except while it is turned or its scale is changing: then
/// jumping from pixel to pixel would make it wobble.
class PixelGrid {
public:
    /// The corner of a pixel that is nearest to a point in pixels.
    static Vec2 nearest(Vec2 pixel);

    /// Tells it, at each drawing, how the widget's units map to pixels.
    void follow(const Affine& toPixels);
    /// Whether the widget is upright and was not scaled since the frame before.
    bool steady() const { return _steady; }
    const Affine& toPixels() const { return _toPixels; }
    /// The nearest rectangle of whole pixels while it is steady, otherwise `rect` itself.
    Rect snap(Rect rect) const;
    /// The nearest corner of a pixel. Only while it is steady.
    Vec2 snap(Vec2 point) const;

private:
    Affine _toPixels;
    std::int64_t _frame = -2;
    /// The last frame in which its scale was seen to change.
    std::int64_t _scaledIn = -2;
    bool _steady = false;
};

} // namespace scrapline
