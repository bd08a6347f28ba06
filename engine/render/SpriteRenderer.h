#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace scrapline {

/// A sprite in the world, at its own size about its pivot; nothing without a sprite.
/// Stored: "sprite", "flipX", "flipY", "size" (world units), "mode" ("Simple", "Sliced", "Tiled").
class SpriteRenderer : public Renderer {
public:
    void describe(Description& description) override;
    void draw(Painter& painter) override;

    const Sprite* sprite() const;
    void sprite(const Sprite* sprite);
    bool flipX() const;
    void flipX(bool on);
};

} // namespace scrapline
