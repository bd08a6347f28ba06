#include "presentation/CurvesPath.h"

#include "engine/core/Log.h"
#include "engine/scene/Description.h"
#include "presentation/Bezier.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

/// From one anchor to the next in the list.
constexpr int stride = 3;
/// Bounds the sampling of an absurdly long path, or at an absurdly fine spacing.
constexpr std::size_t mostSamples = 100'000;

bool expectThat(bool holds, std::string_view what, int number) {
    if (!holds)
        Log::error(fmt::format("The path has no {} {}", what, number));
    return holds;
}

Vec2 mirrored(Vec2 point, Vec2 about) {
    return about * 2.0f - point;
}

int divisionsOf(const std::array<Vec2, 4>& p, float resolution) {
    constexpr float perUnit = 10;
    const float controlNet = distance(p[0], p[1]) + distance(p[1], p[2]) + distance(p[2], p[3]);
    const float wanted = std::ceil((distance(p[0], p[3]) + controlNet / 2) * resolution * perUnit);
    return wanted > 1 ? static_cast<int>(std::min(wanted, static_cast<float>(mostSamples))) : 1;
}

} // namespace

CurvesPath::CurvesPath(Vec2 centre)
    : points{centre + Vec2(-1, 0), centre + Vec2(-0.5f, 0.5f), centre + Vec2(0.5f, -0.5f), centre + Vec2(1, 0)} {}

void CurvesPath::describe(Description& description) {
    description.field("points", points);
    description.field("isClosed", isClosed);
    description.field("autoSetControlPoints", autoSetControlPoints);
}

int CurvesPath::LoopIndex(int i) const {
    return points.empty() ? 0 : (i % NumPoints() + NumPoints()) % NumPoints();
}

std::array<Vec2, 4> CurvesPath::GetPointsInSegment(int i) const {
    if (!expectThat(i >= 0 && i < NumSegments(), "segment", i))
        return {};
    const int first = i * stride;
    return {points[first], points[first + 1], points[first + 2], points[LoopIndex(first + stride)]};
}

void CurvesPath::IsClosed(bool closed) {
    if (closed == isClosed || !expectThat(NumSegments() > 0, "segment", 0))
        return;
    isClosed = closed;
    if (closed) {
        points.insert(points.end(), {mirrored(at(-2), at(-1)), mirrored(at(1), at(0))});
        if (autoSetControlPoints) {
            AutoSetAnchorControlPoints(0);
            AutoSetAnchorControlPoints(NumPoints() - stride);
        }
    } else {
        points.resize(points.size() - 2);
        if (autoSetControlPoints)
            AutoSetStartAndEndControls();
    }
}

void CurvesPath::AutoSetControlPoints(bool on) {
    if (std::exchange(autoSetControlPoints, on) != on && on)
        AutoSetAllControlPoints();
}

void CurvesPath::AddSegment(Vec2 anchorPos) {
    if (!expectThat(!points.empty(), "point", 0))
        return;
    const Vec2 outgoing = mirrored(at(-2), at(-1));
    points.insert(points.end(), {outgoing, (outgoing + anchorPos) / 2.0f, anchorPos});
    if (autoSetControlPoints)
        AutoSetAllAffectedControlPoints(NumPoints() - 1);
}

void CurvesPath::SplitSegment(Vec2 anchorPos, int segmentIndex) {
    if (!expectThat(segmentIndex >= 0 && segmentIndex < NumSegments(), "segment", segmentIndex))
        return;
    const int anchor = (segmentIndex + 1) * stride;
    points.insert(points.begin() + anchor - 1, {Vec2(0), anchorPos, Vec2(0)});
    if (autoSetControlPoints)
        AutoSetAllAffectedControlPoints(anchor);
    else
        AutoSetAnchorControlPoints(anchor);
}

void CurvesPath::DeleteSegment(int anchorIndex) {
    if (NumSegments() <= (isClosed ? 2 : 1) ||
        !expectThat(anchorIndex >= 0 && anchorIndex < NumPoints(), "point", anchorIndex))
        return;
    if (anchorIndex == 0 && isClosed)
        points.back() = points[2];
    // The first and the last anchor have both of the points that go with them on one side.
    const auto first = points.begin() + std::clamp(anchorIndex - 1, 0, NumPoints() - stride);
    points.erase(first, first + stride);
}

void CurvesPath::MovePoint(int i, Vec2 pos) {
    const bool isAnchor = i % stride == 0;
    if (!expectThat(i >= 0 && i < NumPoints(), "point", i) || (autoSetControlPoints && !isAnchor))
        return;
    const Vec2 delta = pos - std::exchange(points[i], pos);

    if (autoSetControlPoints) {
        AutoSetAllAffectedControlPoints(i);
    } else if (isAnchor) {
        for (const int control : {i - 1, i + 1})
            if (reaches(control))
                at(control) += delta;
    } else if (const int toAnchor = (i + 1) % stride == 0 ? 1 : -1; reaches(i + 2 * toAnchor)) {
        const Vec2 anchor = at(i + toAnchor);
        Vec2& opposite = at(i + 2 * toAnchor);
        opposite = anchor + normalized(anchor - pos) * distance(anchor, opposite);
    }
}

std::vector<Vec2> CurvesPath::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    if (points.empty())
        return {};
    std::vector<Vec2> spaced{points.front()};
    if (!(spacing > 0)) {
        Log::error(fmt::format("A path cannot be sampled at a spacing of {}", spacing));
        return spaced;
    }

    Vec2 previous = points.front();
    float carried = 0;
    for (int segment = 0; segment < NumSegments(); ++segment) {
        const std::array<Vec2, 4> p = GetPointsInSegment(segment);
        const int divisions = divisionsOf(p, resolution);
        for (int step = 1; step <= divisions; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(divisions);
            const Vec2 onCurve = Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], t);
            carried += distance(previous, onCurve);
            while (carried >= spacing) {
                if (spaced.size() == mostSamples) {
                    Log::error(fmt::format("The path is too long for a spacing of {}", spacing));
                    return spaced;
                }
                carried -= spacing;
                spaced.push_back(onCurve + normalized(previous - onCurve) * carried);
            }
            previous = onCurve;
        }
    }
    return spaced;
}

bool CurvesPath::reaches(int i) const {
    return isClosed || (i >= 0 && i < NumPoints());
}

void CurvesPath::AutoSetAnchorControlPoints(int anchorIndex) {
    const Vec2 anchor = at(anchorIndex);
    const auto toNeighbour = [&](int side) {
        return reaches(anchorIndex + side * stride) ? at(anchorIndex + side * stride) - anchor : Vec2(0);
    };
    const Vec2 back = toNeighbour(-1), ahead = toNeighbour(1);
    const Vec2 backward = normalized(normalized(back) - normalized(ahead));

    if (reaches(anchorIndex - 1))
        at(anchorIndex - 1) = anchor + backward * length(back) / 2.0f;
    if (reaches(anchorIndex + 1))
        at(anchorIndex + 1) = anchor - backward * length(ahead) / 2.0f;
}

void CurvesPath::AutoSetStartAndEndControls() {
    if (isClosed || NumSegments() == 0)
        return;
    at(1) = (at(0) + at(2)) / 2.0f;
    at(-2) = (at(-1) + at(-3)) / 2.0f;
}

void CurvesPath::AutoSetAllAffectedControlPoints(int updatedAnchorIndex) {
    for (const int anchor : {updatedAnchorIndex - stride, updatedAnchorIndex, updatedAnchorIndex + stride})
        if (reaches(anchor))
            AutoSetAnchorControlPoints(LoopIndex(anchor));
    AutoSetStartAndEndControls();
}

void CurvesPath::AutoSetAllControlPoints() {
    for (int anchor = 0; anchor < NumPoints(); anchor += stride)
        AutoSetAnchorControlPoints(anchor);
    AutoSetStartAndEndControls();
}

} // namespace scrapline
