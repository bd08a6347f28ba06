/*
 * Picks one of three stored rectangles by the screen's shape and applies it once, on creation.
 */
#include "presentation/RectTransFixAble.h"

#include "engine/scene/Description.h"
#include "presentation/DeviceUtil.h"

namespace scrapline {

void RectTransFixAble::describe(Description& description) {
    Component::describe(description);
    description.field("MoreAlbeHeight", MoreAlbeHeight);
    description.field("CenterAlbeHeight", CenterAlbeHeight);
    description.field("ElseAlbeHeight", ElseAlbeHeight);
}

void RectTransFixAble::OnCreate() {
    const Rect rect = DeviceUtil::byAspect(MoreAlbeHeight, CenterAlbeHeight, ElseAlbeHeight);
    // The rectangle's minimum serves as the anchored position: [10, 20, 300, 80] places the object
    // at (10, 20) with a size delta of 300 by 80.
    object()->anchoredPosition(rect.min());
    object()->sizeDelta(rect.size());
}

} // namespace scrapline
