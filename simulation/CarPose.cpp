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
/// In degrees per second.
constexpr float landingTurn = 360, levellingTurn = 60;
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
}

void CarPose::OnFrame() {
    const Camera* camera = Camera::main();
    const Vec2 place = object()->parent()->position();
    if (!camera || std::abs(place.y - camera->object()->position().y) > camera->orthographicSize() + viewMargin)
        return;
    const std::vector<Collider*>& ramps = Physics::overlapCircle(place, rampReach, 1u << _rampLayer);
    const float wanted = ramps.empty() ? 0 : slopeOf(ramps.front()->object());
    const float reach = (ramps.empty() ? levellingTurn : landingTurn) * Time::deltaTime();
    const float tilt = object()->localRotation();
    if (tilt != wanted)
        object()->localRotation(std::clamp(wanted, tilt - reach, tilt + reach));
}

} // namespace scrapline
