#pragma once

#include "engine/core/Math.h"

namespace scrapline {

/// Points on Bezier curves.
class Bezier {
public:
    Bezier() = delete;

    /// Both clamp `t` to 0..1.
    static Vec2 EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t);
    static Vec2 EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
    /// The cubic curve, carried on beyond its ends.
    static Vec2 Bezier4At(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
};

} // namespace scrapline
