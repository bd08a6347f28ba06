#include "simulation/CarPose.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"

#include <algorithm>

namespace scrapline {

namespace {

/// Well beyond the car's body, so that it has turned by the time it lands.
constexpr float rampReach = 0.8f;
/// Between the middles of two cars that touch.
constexpr float carReach = 0.8f;
/// A car that is less far below is a neighbour, not a support.
constexpr float leastRise = 0.25f;
/// A car leans by this share of the angle at which it rests on others, and no further than the limit.
constexpr float leanShare = 0.6f, leanLimit = 25;
/// In degrees per second.
constexpr float landingTurn = 360, settlingTurn = 70;
/// Cars further than this outside the view are not worth posing.
constexpr float viewMargin = 2;

/// In degrees, also for a mirrored ramp.
float slopeOf(const SceneObject* ramp) {
    const Vec2 along = ramp->worldMatrix().xAxis;
    return std::atan(along.y / along.x) / radiansPerDegree;
}

} // namespace

void CarPose::describe(Description& description) {
    Component::describe(description);
    description.field("rampLayer", _rampLayer);
    description.field("carLayer", _carLayer);
}

void CarPose::OnFrame() {
    const Camera* camera = Camera::main();
    const Vec2 place = object()->parent()->position();
    if (!camera || std::abs(place.y - camera->object()->position().y) > camera->orthographicSize() + viewMargin)
        return;

    Vec2 support(0);
    for (const Collider* near : Physics::overlapCircle(place, rampReach, 1u << _rampLayer | 1u << _carLayer)) {
        if (near->object()->layer() == _rampLayer) {
            turnToward(slopeOf(near->object()), landingTurn);
            return;
        }
        const Vec2 away = place - Vec2(near->object()->position());
        if (away.y > leastRise && length(away) < carReach)
            support += away * away.y;
    }
    const float lean = support.y > 0 ? -std::atan(support.x / support.y) / radiansPerDegree : 0;
    turnToward(std::clamp(lean * leanShare, -leanLimit, leanLimit), settlingTurn);
}

void CarPose::turnToward(float degrees, float degreesPerSecond) {
    const float tilt = object()->localRotation(), reach = degreesPerSecond * Time::deltaTime();
    if (tilt != degrees)
        object()->localRotation(std::clamp(degrees, tilt - reach, tilt + reach));
}

} // namespace scrapline
