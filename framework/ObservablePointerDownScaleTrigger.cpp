/*
 * Moves a target's scale along one curve during a press and along another after the release.
 * Pointer events choose the motion and OnFrame advances its clock, writing a scale each frame
 * until the clock has passed 1. The release blends from the scale the target had at that moment,
 * so letting go halfway through a press carries on from there.
 */
#include "framework/ObservablePointerDownScaleTrigger.h"

#include "engine/core/Time.h"

namespace scrapline::inline VornFrame {

void ObservablePointerDownScaleTrigger::describe(Description& description) {
    Component::describe(description);
    description.field("targetTran", targetTran);
    description.field("PointUpCurve", PointUpCurve);
    description.field("PointDownCurve", PointDownCurve);
    description.field("PointDownScaleMin", PointDownScaleMin);
    description.field("PointUpScaleMax", PointUpScaleMax);
    description.field("PointUpScaleNormal", PointUpScaleNormal);
    description.field("speedDown", speedDown);
    description.field("speedUp", speedUp);
}

void ObservablePointerDownScaleTrigger::OnFrame() {
    // Tested before the clock advances, so the motion is not cut off short of its end: at 0.3 per
    // frame it goes 0.3, 0.6, 0.9, 1.2 and then stops.
    if (isDown && downCountTime <= 1) {
        downCountTime += Time::deltaTime() * speedDown;
        // With the default scales, a curve value of 0.5 gives 0.95, halfway from 1 to 0.9.
        scaleTarget(lerp(PointUpScaleNormal, PointDownScaleMin, PointDownCurve.evaluate(downCountTime)));
    }
    if (isUp && upCountTime <= 1) {
        upCountTime += Time::deltaTime() * speedUp;
        scaleTarget(lerp(currentUpScale, PointUpScaleMax, PointUpCurve.evaluate(upCountTime)));
    }
}

bool ObservablePointerDownScaleTrigger::handles(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::Up;
}

void ObservablePointerDownScaleTrigger::OnPointer(const PointerEvent& event) {
    isDown = event.type == PointerEventType::Down;
    isUp = !isDown;
    if (isDown) {
        upCountTime = 0;
        return;
    }
    downCountTime = 0;
    if (targetTran)
        currentUpScale = Vec2(targetTran->localScale());
}

// Runs on creation, enabling and disabling, so an object hidden in mid-press does not come back
// shrunken.
void ObservablePointerDownScaleTrigger::rest() {
    scaleTarget(PointUpScaleNormal);
    isDown = isUp = false;
    downCountTime = upCountTime = 0;
}

void ObservablePointerDownScaleTrigger::scaleTarget(Vec2 scale) {
    if (targetTran)
        targetTran->localScale({scale, 0});
}

} // namespace scrapline::VornFrame
