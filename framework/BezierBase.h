#pragma once

#include "engine/scene/Component.h"
#include "framework/Callback.h"

namespace scrapline {

/// Flies its object along an arc, in local positions, and runs a callback on arrival; the body of both `BezierBase`
/// classes. An emission during a flight keeps the time flown, and one from the callback starts no flight.
/// Stored: "moveSpeed", "jumpHeight", "mTargetPoint", "objectPosition", "BezierEnd".
class BezierFlight : public Component {
public:
    struct Bezier3 {
        Vec3 a{0}, b{0}, c{0};
    };
    struct Bezier4 {
        Vec3 a{0}, b{0}, c{0}, d{0};
    };

    static Vec3 Bezier3At(const Bezier3& bezier, float t) { return Bezier3At(bezier.a, bezier.b, bezier.c, t); }
    static Vec3 Bezier3At(Vec3 a, Vec3 b, Vec3 c, float t);
    static Vec3 Bezier4At(const Bezier4& bezier, float t) {
        return Bezier4At(bezier.a, bezier.b, bezier.c, bezier.d, t);
    }
    static Vec3 Bezier4At(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);
    /// A parabola that peaks `height` above the straight line, at the start's depth.
    static Vec3 JumpAt(Vec3 startPos, Vec3 endPos, int height, float t);
    /// The arc's control point, `height` from the middle of the line; above it for 90 degrees, whichever way it runs.
    static Vec3 CaculateTopPoint(Vec3 startP, Vec3 endP, int height, int rotateDegree);

    void describe(Description& description) override;
    void OnFrame() override;

    /// At `moveSpeed`.
    void InitEmit(Vec3 startPosition, Vec3 totalTarget, Callback callback);
    /// Puts the object on the current arc.
    void MoveLerp(float ratio);
    /// Zeroes `objectPosition` and `mTargetPoint`; the object stays.
    void ResetPosition();

    const Callback& callback() const { return mCallback; }
    void callback(Callback callback) { mCallback = std::move(callback); }
    float MoveSpeed() const { return moveSpeed; }
    void MoveSpeed(float speed) { moveSpeed = speed; }
    bool BezierOver() const { return BezierEnd; }
    Vec3 LogicPosition() const { return objectPosition; }
    void LogicPosition(Vec3 position);

    /// Units per second.
    float moveSpeed = 1;
    int jumpHeight = 0;
    /// It may be moved during a flight.
    Vec3 mTargetPoint{0};
    Vec3 objectPosition{0};

protected:
    static constexpr int squareBend = 90;

    void emit(Vec3 start, Vec3 target, float seconds, int bendDegrees, Callback callback);

private:
    Callback mCallback;
    Bezier3 mBezier3;
    float mPassedTime = 0, mTotalTime = 0;
    bool BezierEnd = true;
};

inline namespace CommonWorkFlow {

/// "CommonWorkFlow.BezierBase" in templates.
class BezierBase : public BezierFlight {
public:
    using BezierFlight::InitEmit;
    /// `UnitSpeed` is the whole flight's time in seconds.
    void InitEmit(Vec3 startPosition, Vec3 totalTarget, Callback callback, float UnitSpeed) {
        emit(startPosition, totalTarget, UnitSpeed, squareBend, std::move(callback));
    }
};

} // namespace CommonWorkFlow

inline namespace VornFrame {

/// "VornFrame.BezierBase" in templates.
class BezierBase : public BezierFlight {
public:
    using BezierFlight::InitEmit;
    /// `UnitSpeed` is the whole flight's time in seconds.
    void InitEmit(Vec3 startPosition, Vec3 totalTarget, float UnitSpeed, int rotateDegree, Callback callback) {
        emit(startPosition, totalTarget, UnitSpeed, rotateDegree, std::move(callback));
    }
};

} // namespace VornFrame

} // namespace scrapline
