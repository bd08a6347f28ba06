/*
 * Moves an object along a quadratic curve from start to target, one step per frame. `emit` sets
 * the end points, control point and duration, and clearing `BezierEnd` lets `OnFrame` advance.
 * Each step turns the time flown into a ratio, places the object and checks for arrival. On
 * arrival the callback runs before the flight is marked as over.
 */
#include "framework/BezierBase.h"

#include "engine/core/Time.h"
#include "engine/scene/Description.h"

#include <algorithm>

namespace scrapline {

// Interpolates along both legs, then between the two results; `Bezier4At` repeats this one level
// higher.
Vec3 BezierFlight::Bezier3At(Vec3 a, Vec3 b, Vec3 c, float t) {
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

Vec3 BezierFlight::Bezier4At(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return lerp(Bezier3At(a, b, c, t), Bezier3At(b, c, d, t), t);
}

Vec3 BezierFlight::JumpAt(Vec3 startPos, Vec3 endPos, int height, float t) {
    const Vec3 straight = lerp(startPos, endPos, t);
    // The added term is 0 at both ends and largest in the middle: 4 * 0.5 * 0.5 = 1 times
    // `height`. At a quarter of the way it is 0.75.
    return {straight.x, straight.y + (1 - t) * 4 * height * t, startPos.z};
}

Vec3 BezierFlight::CaculateTopPoint(Vec3 startP, Vec3 endP, int height, int rotateDegree) {
    const Vec3 way = endP - startP;
    // Turning the other way for leftward flights keeps the bend on the same side: (10, 0) by 90
    // and (-10, 0) by -90 both point up.
    const Vec3 sideways = normalized(Vec3(rotated(Vec2(way), way.x > 0 ? rotateDegree : -rotateDegree), way.z));
    // The sine of the angle between the way and the depth axis.
    const float flatness = length(Vec2(normalized(way)));
    // The curve passes only halfway to this point, so a height of 100 on a flat way lifts the
    // middle by 50.
    return (startP + endP) * 0.5f + sideways * (height * flatness);
}

void BezierFlight::describe(Description& description) {
    Component::describe(description);
    description.field("moveSpeed", moveSpeed);
    description.field("jumpHeight", jumpHeight);
    description.field("mTargetPoint", mTargetPoint);
    description.field("objectPosition", objectPosition);
    description.field("BezierEnd", BezierEnd);
}

void BezierFlight::OnFrame() {
    if (BezierEnd)
        return;
    mPassedTime += Time::deltaTime();
    const float ratio = std::min(1.0f, mPassedTime / mTotalTime);
    MoveLerp(ratio);
    // The ratio counts too: under an anchor, rounding can keep the position from ever reading back as the target.
    if (ratio < 1 && !approximately(objectPosition, mTargetPoint))
        return;
    // Holds a copy, because the callback may emit again and replace `mCallback`. Positions are
    // zeroed first, so the callback reads zeros; without a callback they stay.
    if (const Callback arrived = mCallback) {
        ResetPosition();
        arrived();
    }
    mPassedTime = 0;
    BezierEnd = true;
}

void BezierFlight::InitEmit(Vec3 startPosition, Vec3 totalTarget, Callback callback) {
    // The time comes from the straight distance, not the arc's length: 300 units at speed 150 take
    // 2 seconds.
    emit(startPosition, totalTarget, distance(startPosition, totalTarget) / moveSpeed, squareBend, std::move(callback));
}

void BezierFlight::emit(Vec3 start, Vec3 target, float seconds, int bendDegrees, Callback callback) {
    mCallback = std::move(callback);
    mTargetPoint = target;
    object()->localPosition(start);
    mTotalTime = seconds;
    mBezier3 = {start, CaculateTopPoint(start, target, jumpHeight, bendDegrees), target};
    BezierEnd = false;
}

void BezierFlight::MoveLerp(float ratio) {
    // Takes the target afresh, so a flight follows a moved target; the control point stays where
    // `emit` put it.
    mBezier3.c = mTargetPoint;
    LogicPosition(Bezier3At(mBezier3, ratio));
}

void BezierFlight::ResetPosition() {
    objectPosition = mTargetPoint = Vec3(0);
}

void BezierFlight::LogicPosition(Vec3 position) {
    object()->localPosition(position);
    objectPosition = object()->localPosition();
}

} // namespace scrapline
