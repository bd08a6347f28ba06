/*
 * Answers false inside the target's rectangle, so that the press goes on to what lies beneath, and
 * true everywhere else, which keeps the press here.
 */
#include "ui/panels/GuidanceEventPenetrate.h"

#include "engine/ui/Image.h"

namespace scrapline {

bool GuidanceEventPenetrate::IsRaycastLocationValid(Vec2 sp, Camera*) {
    return !_targetImage || !Pointer::rectContains(_targetImage->object(), sp);
}

Image* GuidanceEventPenetrate::targetImage() const {
    return _targetImage;
}

void GuidanceEventPenetrate::targetImage(Image* target) {
    _targetImage = target;
}

} // namespace scrapline
