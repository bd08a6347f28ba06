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
    bool mayShowIn(Rect view) const override;

    const Sprite* sprite() const { return _sprite; }
    void sprite(const Sprite* sprite) { _sprite = sprite; }
    bool flipX() const { return _flipX; }
    void flipX(bool on) { _flipX = on; }

private:
    enum class Mode { Simple, Sliced, Tiled };

    /// In its object's space, before flipping.
    Rect area() const;
    Affine toWorld() const;

    const Sprite* _sprite = nullptr;
    bool _flipX = false, _flipY = false;
    /// The sprite's own along an axis where it is 0.
    Vec2 _size{0};
    Mode _mode = Mode::Simple;
};

} // namespace scrapline
