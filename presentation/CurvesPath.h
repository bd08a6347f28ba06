#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace scrapline {

class Description;

/// Joined cubic Bezier segments. Every third point, from the first on, is an anchor; the two between are control
/// points. An edit at an index that the path does not have logs an error and changes nothing. Stored: "points",
/// "isClosed", "autoSetControlPoints".
class CurvesPath {
public:
    /// Without points.
    CurvesPath() = default;
    /// One segment, two units long.
    explicit CurvesPath(Vec2 centre);
    void describe(Description& description);

    int NumPoints() const { return static_cast<int>(points.size()); }
    int NumSegments() const { return NumPoints() / 3; }
    /// `i` is within the list.
    Vec2 operator[](int i) const { return points[i]; }
    /// Wraps an index around the list; 0 without points.
    int LoopIndex(int i) const;
    /// An anchor, two control points and the next anchor.
    std::array<Vec2, 4> GetPointsInSegment(int i) const;

    const std::vector<Vec2>& _points() const { return points; }
    void _points(std::vector<Vec2> list) { points = std::move(list); }
    void SvaePath(std::vector<Vec2> list) { _points(std::move(list)); }
    void RemoveAllPoints(std::vector<Vec2> resetPos) { _points(std::move(resetPos)); }

    bool IsClosed() const { return isClosed; }
    void IsClosed(bool closed);
    /// While it is on, control points follow the anchors and cannot be moved.
    bool AutoSetControlPoints() const { return autoSetControlPoints; }
    void AutoSetControlPoints(bool on);

    void AddSegment(Vec2 anchorPos);
    void SplitSegment(Vec2 anchorPos, int segmentIndex);
    /// Removes an anchor with its control points, but leaves an open path one segment and a closed one two.
    void DeleteSegment(int anchorIndex);
    /// An anchor takes its control points along; a control point keeps the opposite one in line.
    void MovePoint(int i, Vec2 pos);

    /// The first point and one more every `spacing` along the path. A spacing of 0 or less is an error and gives the
    /// first point alone.
    std::vector<Vec2> CalculateEvenlySpacedPoints(float spacing, float resolution = 1) const;

private:
    /// Whether there is a point there, going around a closed path.
    bool reaches(int i) const;
    Vec2& at(int i) { return points[LoopIndex(i)]; }
    void AutoSetAnchorControlPoints(int anchorIndex);
    void AutoSetStartAndEndControls();
    void AutoSetAllAffectedControlPoints(int updatedAnchorIndex);
    void AutoSetAllControlPoints();

    std::vector<Vec2> points;
    bool isClosed = false;
    bool autoSetControlPoints = false;
};

} // namespace scrapline
