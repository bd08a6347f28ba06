#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <span>

namespace scrapline {

struct Vertex {
    Vec2 position{0};
    /// Within the sprite, from (0, 0) at its lower left to (1, 1).
    Vec2 uv{0};
    Color color;
};

/// Collects what renderers draw, in order, into as few draw calls as it can, and drops what cannot be seen.
/// A null sprite is solid white; a null material is the default one.
class Painter {
public:
    /// Stretches the part `uv` of a sprite over `rect`.
    void quad(const Affine& toWorld, Rect rect, const Sprite* sprite, Color color, const Material* material,
              Rect uv = {0, 0, 1, 1});
    /// Keeps the sprite's border unstretched, at `unitsPerPixel`; a border too wide for `rect` shrinks.
    void sliced(const Affine& toWorld, Rect rect, const Sprite* sprite, Color color, const Material* material,
                float unitsPerPixel);
    /// Repeats the sprite over `rect` from its lower left.
    void tiled(const Affine& toWorld, Rect rect, const Sprite* sprite, Color color, const Material* material,
               float unitsPerPixel);
    void triangles(const Affine& toWorld, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                   const Sprite* sprite, const Material* material);

    /// The part of the world that is drawn; the camera's view at first.
    Rect clip() const;
    void clip(Rect world);
    /// Multiplies the alpha of everything drawn.
    float opacity() const;
    void opacity(float opacity);
};

} // namespace scrapline
