#include "presentation/Bezier.h"

namespace scrapline {

Vec2 Bezier::EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t) {
    t = clamp01(t);
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

Vec2 Bezier::EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), clamp01(t));
}

Vec2 Bezier::Bezier4At(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

} // namespace scrapline
