#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <optional>
#include <string_view>

namespace scrapline {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float radiansPerDegree = pi / 180;

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "RRGGBB" or "RRGGBBAA", in either case.
    static std::optional<Color> fromHex(std::string_view hex);
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle from its lower left corner; y grows upward.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool overlaps(Rect o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    /// The common part; of no width or height when there is none.
    Rect intersection(Rect other) const;
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two unit vectors and the origin go.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine from(Vec2 position, float degrees, Vec2 scale);
    Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 point(Vec2 p) const { return vector(p) + origin; }
    /// Negative when the map mirrors.
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A map that flattens the plane has no inverse; it gives the one that sends everything to the origin.
    Affine inverse() const;
    /// The upright rectangle around the image of `rect`.
    Rect bounds(Rect rect) const;
    Affine operator*(const Affine& first) const {
        return {vector(first.xAxis), vector(first.yAxis), point(first.origin)};
    }
    bool operator==(const Affine&) const = default;
};

inline float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
inline float distance(Vec2 a, Vec2 b) {
    return length(a - b);
}
inline float distance(Vec3 a, Vec3 b) {
    return length(a - b);
}
/// Not-a-number gives 0.
inline float clamp01(float v) {
    return v > 0 ? (v < 1 ? v : 1) : 0;
}

/// The value at `t` on the line through `a` (0) and `b` (1), exactly those at the ends. `t` is not clamped.
template <class T>
T lerp(T a, T b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

/// Unit length; the zero vector for one of length 1e-5 or less.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);
/// Turned counter-clockwise.
Vec2 rotated(Vec2 v, float degrees);
/// The shortest turn from one angle to the other, from -180 to 180 degrees.
float deltaAngle(float from, float to);
/// Equal but for rounding.
bool approximately(float a, float b);
/// Less than 1e-5 apart.
bool approximately(Vec2 a, Vec2 b);
bool approximately(Vec3 a, Vec3 b);
/// One step of a critically damped spring that reaches `target` in about `smoothTime` seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace scrapline
