#pragma once

#include "engine/scene/Component.h"
#include "presentation/CurvesPath.h"

namespace scrapline {

/// Holds a path, and how an editing view would draw it. Every field is stored.
class PathCreator : public Component {
public:
    void describe(Description& description) override;

    /// Replaces the path by one segment around the object's local position.
    void CreatePath() { path = CurvesPath(Vec2(object()->localPosition())); }
    void Reset() { CreatePath(); }

    CurvesPath path;
    Color anchorCol{1, 0, 0}, controlCol{1, 1, 1}, segmentCol{0, 1, 0}, selectedSegmentCol{1, 1, 0};
    float anchorDiameter = 4, controlDiameter = 2;
    bool displayControlPoints = true, isShowPointNum = false;
};

} // namespace scrapline
