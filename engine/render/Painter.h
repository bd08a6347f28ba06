#pragma once

#include "engine/render/Material.h"
#include "engine/render/Polygon.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <span>

namespace scrapline {

class Atlas;
class Batch;
struct GlyphKey;

/// Collects what renderers draw, in order, into as few draw calls as it can, and drops what cannot be seen.
/// A null sprite is solid white; a null material is the default one.
class Painter {
public:
    /// Shows `view`, a part of the world, in a viewport of that many pixels.
    Painter(Atlas& atlas, Batch& batch, Rect view, Vec2 viewport);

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
    /// A glyph whose pen stands at `pen` and each of whose pixels is `unitsPerPixel` wide.
    void glyph(const Affine& toWorld, Vec2 pen, float unitsPerPixel, GlyphKey key, Color color,
               const Material* material);

    /// From the world to the pixels that are being drawn.
    const Affine& worldToPixels() const { return _worldToPixels; }
    /// Moves what is drawn from now on by that much, in pixels. The clip stays where it is.
    Vec2 nudge() const { return _nudge; }
    void nudge(Vec2 pixels);
    /// The part of the world that is drawn; the camera's view at first.
    Rect clip() const { return _clip; }
    void clip(Rect world);
    /// Multiplies the alpha of everything drawn.
    float opacity() const { return _opacity; }
    void opacity(float opacity) { _opacity = opacity; }

private:
    class Brush;

    bool shows(const Affine& toWorld, Rect rect, Color color) const;

    Atlas& _atlas;
    Batch& _batch;
    /// Without and with the nudge.
    Affine _viewToPixels, _worldToPixels;
    Vec2 _nudge{0};
    Rect _clip, _pixelClip;
    float _opacity = 1;
};

} // namespace scrapline
