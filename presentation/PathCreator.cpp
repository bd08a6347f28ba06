/*
 * Stores the curve and its drawing settings under fixed keys, after the base component's own
 * fields. A changed key would no longer match data already stored under the old one.
 */
#include "presentation/PathCreator.h"

#include "engine/scene/Description.h"

namespace scrapline {

void PathCreator::describe(Description& description) {
    Component::describe(description);
    description.field("path", path);
    description.field("anchorCol", anchorCol);
    description.field("controlCol", controlCol);
    description.field("segmentCol", segmentCol);
    description.field("selectedSegmentCol", selectedSegmentCol);
    description.field("anchorDiameter", anchorDiameter);
    description.field("controlDiameter", controlDiameter);
    description.field("displayControlPoints", displayControlPoints);
    description.field("isShowPointNum", isShowPointNum);
}

} // namespace scrapline
