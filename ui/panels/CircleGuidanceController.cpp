/*
 * Closes a round hole in on a target image and reacts to the first press inside it. InitTargetSize
 * measures the target and starts the shrinking, which OnFrame carries on. The raycast test records
 * whether the pointer is outside the target, and OnFrame reads that to judge a press.
 */
#include "ui/panels/CircleGuidanceController.h"

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/PanelManager.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"

#include <algorithm>

namespace scrapline {

namespace {

constexpr float _shrinkTime = 0.2f;
constexpr Vec3 outOfSight{-40, -40, -40};

} // namespace

void CircleGuidanceController::OnCreate() {
    _material = bind<Image>()->material();
}

void CircleGuidanceController::InitTargetSize(Image* image) {
    isTouch = false;
    // A press that began before this aiming is not a press on this target.
    _isOutOfTargetImage = true;
    _targetImage = image;
    const Canvas* canvas = object()->getInParents<Canvas>();
    if (!image || !canvas || !_material)
        return;

    const auto corners = image->object()->worldCorners();
    const Vec2 lowerLeft = WorldToCanvasPos(canvas, corners[0]), upperRight = WorldToCanvasPos(canvas, corners[2]);
    const Vec2 center = (lowerLeft + upperRight) / 2.0f;
    // Half the diagonal, so the circle encloses the whole rectangle: a target of 60 by 80 canvas
    // units gives 50.
    _radius = distance(lowerLeft, center);
    // The start reaches the farthest canvas corner. The old radius takes part in the maximum, so a
    // new aiming does not begin with a smaller hole than the current one.
    for (Vec2 corner : canvas->object()->localCorners())
        _currentRadius = std::max(_currentRadius, distance(corner, center));
    _material->setVector("_Center", {center, 0, 0});
    _material->setFloat("_Slider", _currentRadius);
    OpenAnimation = true;
}

void CircleGuidanceController::OnFrame() {
    if (!isTouch && Pointer::pressedThisFrame() && !_isOutOfTargetImage) {
        // Set before the callback: a callback that aims anew clears it, and setting it afterwards
        // would make the next target ignore its press.
        isTouch = true;
        // A copy, because the callback may aim the spotlight anew.
        if (const Callback step = hasClick)
            step();
        else
            PanelManager::instance()->CloseCurrentPanel();
    }
    const bool points = !isTouch && _targetImage;
    // Evaluated after the callback, so the hand moves to a new target in the same frame.
    factoryMap().guidanceFigerAnim->object()->position(points ? _targetImage->object()->position() : outOfSight);
    if (OpenAnimation && _material)
        shrinkHole();
}

void CircleGuidanceController::shrinkHole() {
    const float radius = smoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, Time::deltaTime());
    // Stops once a step no longer changes the radius noticeably.
    OpenAnimation = !approximately(radius, _currentRadius);
    _currentRadius = radius;
    _material->setFloat("_Slider", radius);
}

// True keeps the press on the spotlight and false lets it through to the widget below. Without a
// target every press is kept.
bool CircleGuidanceController::IsRaycastLocationValid(Vec2 sp, Camera*) {
    if (!_targetImage)
        return true;
    _isOutOfTargetImage = !Pointer::rectContains(_targetImage->object(), sp);
    return _isOutOfTargetImage;
}

Vec2 CircleGuidanceController::WorldToCanvasPos(const Canvas* canvas, Vec2 world) {
    return canvas->object()->worldMatrix().inverse().point(world);
}

Image* CircleGuidanceController::targetImage() const {
    return _targetImage;
}

void CircleGuidanceController::targetImage(Image* target) {
    _targetImage = target;
}

} // namespace scrapline
