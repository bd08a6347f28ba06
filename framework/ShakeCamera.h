#pragma once

#include "engine/scene/Component.h"

namespace scrapline::inline CommonWorkFlow {

/// Sits on the main camera.
class ShakeCamera : public Component {
public:
    /// A short jolt, the same for every `ID`; none while the drop view is scrolling.
    void shake(int ID);
};

} // namespace scrapline::CommonWorkFlow
