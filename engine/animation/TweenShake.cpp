/*
 * Plans a shake's jolts up front and plays them back as a tween. Each step passes its offset to
 * one component on the object, shared by all its shakes, which sums the frame's offsets and adds
 * them to the resting position. A plan ends at offset zero, which brings the object back to rest.
 */
#include "engine/animation/Keyframe.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace scrapline {

namespace {

/// Remembers where a shaken object rests, for all its shakes together.
class ShakeRest : public Component {
public:
    /// Adds to what other shakes have asked for in this frame.
    void displace(Vec3 offset) {
        // An axis that no longer holds what was last shown was moved by other code, so its value
        // becomes the new rest: shown at 10.5 and now found at 20, it rests at 20.
        const Vec3 position = object()->localPosition();
        for (int axis = 0; axis < 3; ++axis)
            if (!_shown || position[axis] != (*_shown)[axis])
                _rest[axis] = position[axis];

        // The first shake in a frame starts the sum anew, and later ones add to it.
        _offset = _frame == Time::frameCount() ? _offset + offset : offset;
        _frame = Time::frameCount();
        object()->localPosition(_rest + _offset);
        _shown = object()->localPosition();
    }

private:
    Vec3 _rest{0}, _offset{0};
    std::optional<Vec3> _shown;
    std::int64_t _frame = -1;
};

/// Offsets over the time from 0 to 1, beginning and ending at rest.
std::vector<Keyframe<Vec3>> planJolts(int count, Vec3 strength, float randomness, bool fadeOut) {
    RandomSource& random = Random::cosmetic();
    std::vector<Keyframe<Vec3>> jolts{{0, Vec3(0)}};
    float degrees = random.range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        const float done = static_cast<float>(i) / static_cast<float>(count);
        const Vec3 direction(rotated({1, 0}, degrees), random.range(-1.0f, 1.0f));
        // With a count of 2 and fading, the jolts peak at 0.25 and 0.75 of the time, at full and
        // at half strength.
        jolts.push_back({done + 0.5f / static_cast<float>(count), direction * strength * (fadeOut ? 1 - done : 1)});
        degrees += 180 + random.range(-randomness, randomness);
    }
    jolts.push_back({1, Vec3(0)});
    return jolts;
}

} // namespace

Tween Tween::shakePosition(SceneObject* object, float seconds, Vec3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    const int count = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    ShakeRest* rest = object->getOrAdd<ShakeRest>();
    auto step = [rest, jolts = planJolts(count, strength, randomness, fadeOut)](float t) {
        rest->displace(blendedValue(jolts, t));
    };
    // The default easing would crowd the jolts together at the start.
    return run(rest, seconds, std::move(step)).ease(Ease::Linear);
}

} // namespace scrapline
