#include "engine/render/PixelGrid.h"

#include "engine/core/Time.h"

#include <glm/common.hpp>

namespace scrapline {
namespace {

/// Differences below this fraction of a length are rounding.
constexpr float noise = 1e-4f;
/// Widgets often lie exactly between two pixels; without a bias, rounding would send them now one way, now the other.
constexpr float roundUpFrom = 0.53f;

bool alike(Vec2 a, Vec2 b) {
    return distance(a, b) <= noise * length(a);
}

} // namespace

Vec2 PixelGrid::nearest(Vec2 pixel) {
    return glm::floor(pixel + Vec2(1 - roundUpFrom));
}

void PixelGrid::follow(const Affine& toPixels) {
    const std::int64_t frame = Time::frameCount();
    if (frame - _frame <= 1 && !(alike(toPixels.xAxis, _toPixels.xAxis) && alike(toPixels.yAxis, _toPixels.yAxis)))
        _scaledIn = frame;
    const bool upright = alike(toPixels.xAxis, {toPixels.xAxis.x, 0}) && alike(toPixels.yAxis, {0, toPixels.yAxis.y});
    _steady = upright && toPixels.determinant() != 0 && _scaledIn != frame;
    _toPixels = toPixels;
    _frame = frame;
}

Vec2 PixelGrid::snap(Vec2 point) const {
    const Vec2 pixel = _toPixels.point(point);
    const Vec2 shift = nearest(pixel) - pixel;
    return point + shift / Vec2(_toPixels.xAxis.x, _toPixels.yAxis.y);
}

Rect PixelGrid::snap(Rect rect) const {
    if (!_steady)
        return rect;
    // A hairline keeps one pixel.
    const Vec2 pixel = Vec2(1) / glm::abs(Vec2(_toPixels.xAxis.x, _toPixels.yAxis.y));
    const Vec2 low = snap(rect.min());
    return Rect::between(low, glm::max(snap(rect.max()), low + pixel));
}

} // namespace scrapline
