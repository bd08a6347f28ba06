#pragma once

#include "engine/render/Renderer.h"

namespace scrapline {

/// A widget that fills its object's rectangle. Stored: "raycastTarget" (true for images, false for texts).
class Graphic : public Renderer {
public:
    void describe(Description& description) override {
        Renderer::describe(description);
        description.field("raycastTarget", _raycastTarget);
    }

    /// Whether it catches presses, also while it is fully transparent.
    bool raycastTarget() const { return _raycastTarget; }
    void raycastTarget(bool on) { _raycastTarget = on; }

private:
    bool _raycastTarget = true;
};

} // namespace scrapline
