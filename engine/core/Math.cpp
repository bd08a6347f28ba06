/*
 * Holds the longer colour, rectangle, affine and spring calculations behind the small inline types
 * of the header. The functions keep no state; smoothDamp leaves its velocity with the caller
 * between steps.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace scrapline {
namespace {

constexpr float negligibleLength = 1e-5f;

template <class V>
V unit(V v) {
    // A length that is not a number fails the comparison too, and so gives zero.
    const float size = length(v);
    return size > negligibleLength ? v / size : V(0);
}

} // namespace

std::optional<Color> Color::fromHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Six digits leave alpha at 1: "FF8000" gives 1, 128/255, 0 and 1.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const char* pair = hex.data() + 2 * i;
        unsigned byte = 0;
        // Both digits must be consumed; "1G" stops after the first and is refused.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return std::nullopt;
        channels[i] = static_cast<float>(byte) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Rect Rect::intersection(Rect other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 high{std::min(max().x, other.max().x), std::min(max().y, other.max().y)};
    // Raising high to low prevents negative sizes. Spans 0 to 2 and 5 to 6 give low 5 and high 2,
    // so the result starts at 5 with width 0.
    return between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * radiansPerDegree);
    const float sine = std::sin(degrees * radiansPerDegree);
    // Each axis is scaled before it is turned: 90 degrees with scale (2, 1) gives, but for
    // rounding, the axes (0, 2) and (-1, 0).
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::inverse() const {
    const float area = determinant();
    if (area == 0)
        return {Vec2(0), Vec2(0), Vec2(0)};
    Affine result{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area, Vec2(0)};
    // Must follow the axes, which vector uses: undoing the move means taking the old origin
    // through the inverted axes and negating it.
    result.origin = -result.vector(origin);
    return result;
}

Rect Affine::bounds(Rect rect) const {
    const Vec2 across = xAxis * (rect.width / 2);
    const Vec2 up = yAxis * (rect.height / 2);
    // Absolute values add up the farthest corner in each direction. A 2 by 2 square turned by 45
    // degrees reaches about 1.414 from its middle.
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    const Vec2 middle = point(rect.center());
    return Rect::between(middle - reach, middle + reach);
}

Vec2 normalized(Vec2 v) {
    return unit(v);
}

Vec3 normalized(Vec3 v) {
    return unit(v);
}

Vec2 rotated(Vec2 v, float degrees) {
    return Affine::from(Vec2(0), degrees, Vec2(1)).vector(v);
}

float deltaAngle(float from, float to) {
    // The remainder is taken from the nearest multiple of 360, so 350 to 10 gives 20, not -340.
    return std::remainder(to - from, 360.0f);
}

bool approximately(float a, float b) {
    // The tolerance shrinks with the values, so 0 and 1e-7 differ; the smallest normal float keeps
    // it above zero, so that 0 equals 0.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

bool approximately(Vec2 a, Vec2 b) {
    return distance(a, b) < negligibleLength;
}

bool approximately(Vec3 a, Vec3 b) {
    return distance(a, b) < negligibleLength;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The exact solution: offset(t) = (offset + slope * t) * e^(-rate * t).
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    // Chosen so that the solution starts with the given velocity, since its derivative at time 0
    // is slope - rate * offset.
    const float slope = velocity + rate * offset;
    const float decay = std::exp(-rate * deltaTime);
    // The derivative of the solution at deltaTime. It needs the old velocity, which slope has
    // already taken in.
    velocity = (velocity - rate * slope * deltaTime) * decay;
    return target + (offset + slope * deltaTime) * decay;
}

} // namespace scrapline
