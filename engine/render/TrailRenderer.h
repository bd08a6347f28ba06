#pragma once

#include "engine/render/Renderer.h"

namespace scrapline {

/// A fading ribbon along the way its object has come. Stored: "sprite", "time", "width".
class TrailRenderer : public Renderer {
public:
    void describe(Description& description) override;
    void draw(Painter& painter) override;
};

} // namespace scrapline
