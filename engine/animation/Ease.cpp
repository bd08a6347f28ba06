#include "engine/animation/Ease.h"

#include <array>
#include <cmath>

namespace scrapline {

namespace {

float linear(float t) {
    return t;
}
float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}

float back(float t) {
    // Draws back by a tenth of the way.
    constexpr float pull = 1.70158f;
    return t * t * ((pull + 1) * t - pull);
}

/// Swings about the end value three times, each swing an eighth of the one before.
float outElastic(float t) {
    constexpr float period = 0.3f, halvings = 10;
    return 1 - std::exp2(-halvings * t) * std::cos(2 * pi * t / period);
}

/// A ball that is dropped and keeps half its speed at each of three bounces. Time is counted in first falls.
float outBounce(float t) {
    constexpr float falls = 1 + 2 * (0.5f + 0.25f + 0.125f);
    float fromPeak = t * falls, halfFlight = 1;
    while (fromPeak > halfFlight && halfFlight > 0.125f) {
        fromPeak -= halfFlight * 1.5f;
        halfFlight /= 2;
    }
    return 1 - halfFlight * halfFlight + fromPeak * fromPeak;
}

using Shape = float (*)(float);

template <Shape in>
float out(float t) {
    return 1 - in(1 - t);
}

template <Shape in>
float inOut(float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct NamedShape {
    std::string_view name;
    Shape shape;
};

/// In the order of `Ease`.
constexpr std::array<NamedShape, 14> eases{{
    {"Linear", linear},
    {"InSine", sine},
    {"OutSine", out<sine>},
    {"InOutSine", inOut<sine>},
    {"InQuad", quad},
    {"OutQuad", out<quad>},
    {"InOutQuad", inOut<quad>},
    {"InCubic", cubic},
    {"OutCubic", out<cubic>},
    {"InOutCubic", inOut<cubic>},
    {"InBack", back},
    {"OutBack", out<back>},
    {"OutElastic", outElastic},
    {"OutBounce", outBounce},
}};

} // namespace

float applyEase(Ease ease, float t) {
    return t > 0 && t < 1 ? eases[static_cast<std::size_t>(ease)].shape(t) : clamp01(t);
}

void Stored<Ease>::load(Ease& value, const Json& json, StoreContext& context) {
    for (std::size_t i = 0; i < eases.size(); ++i)
        if (eases[i].name == json.asString()) {
            value = static_cast<Ease>(i);
            return;
        }
    context.fail("unknown ease " + json.dump());
}

Json Stored<Ease>::store(Ease& value, StoreContext&) {
    return eases[static_cast<std::size_t>(value)].name;
}

} // namespace scrapline
