#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// Mirrors the tutorial's hand, which is drawn to the lower right of its fingertip, so that it stays on the screen.
class PointingHand : public Component {
public:
    void OnAfterFrame() override;
};

} // namespace scrapline
