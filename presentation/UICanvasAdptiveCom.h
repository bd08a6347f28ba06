#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// On its first frame, sizes the main camera for the screen, if that is of one of a few known sizes.
class UICanvasAdptiveCom : public Component {
public:
    void OnFirstFrame() override { ResetScaler(); }

    void ResetScaler();
    /// Sets the main camera's orthographic size.
    void SetCamera(float value);
};

} // namespace scrapline
