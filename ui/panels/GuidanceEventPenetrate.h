#pragma once

#include "engine/ui/Pointer.h"

namespace scrapline {

class Image;

/// Lets presses through its object where they fall on the target's rectangle. Without a target none pass.
class GuidanceEventPenetrate : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 sp, Camera* eventCamera) override;

    Image* targetImage() const;
    void targetImage(Image* target);
    void SetTargetImage(Image* target) { targetImage(target); }

private:
    Ref<Image> _targetImage;
};

} // namespace scrapline
