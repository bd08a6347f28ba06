/*
 * Turns sprites, nine-slices, tiles, meshes and glyphs into polygons in pixels and passes them to
 * the batch. Each drawing call first drops what cannot show, then makes a `Brush`, which finds the
 * region in the atlas and tells the batch its setting, and then fills one or more polygons through
 * it. The painter's clip, nudge and opacity are read while drawing, so changing them affects later
 * calls and not what has been added.
 */
#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>

namespace scrapline {
namespace {

/// One of the three stretches of a nine-slice along an axis.
struct Slice {
    // `from` and `to` are in the units of the rectangle, the other two in fractions of the sprite.
    float from, to, uvFrom, uvTo;
};

/// `first` and `last` are the borders as fractions of the sprite, which is `natural` units and `texels` texels long.
std::array<Slice, 3> slicesOf(float start, float length, float first, float last, float natural, float texels) {
    const float borders = (first + last) * natural;
    // Borders that do not fit shrink together until they just meet. With both at 0.25, a natural
    // length of 4 and a length of 1, they would take 2, so the scale becomes 2 and each border
    // gets 0.5, with nothing left for the middle.
    const float scale = borders > length ? natural * length / borders : natural;
    const float end = start + length, innerStart = start + first * scale, innerEnd = end - last * scale;
    // Filtering at the ends of the middle reaches half a texel into the borders, which stretching would smear out.
    const float inset = std::min(0.5f / texels, (1 - first - last) / 2);
    // A side without a border has nothing to smear in, so there the middle keeps the sprite's full
    // edge.
    return {{{start, innerStart, 0, first},
             {innerStart, innerEnd, first + (first > 0 ? inset : 0), 1 - last - (last > 0 ? inset : 0)},
             {innerEnd, end, 1 - last, 1}}};
}

// A null sprite counts as a single pixel, which keeps the divisions by its size defined.
Vec2 sizeOf(const Sprite* sprite) {
    return sprite ? sprite->pixels.size() : Vec2(1);
}

} // namespace

/// Draws shapes of one transform, picture and material.
class Painter::Brush {
public:
    /// For a sprite each of whose pixels covers `unitsPerPixel`.
    Brush(const Painter& painter, const Affine& toWorld, const Material* material, const Sprite* sprite,
          Vec2 unitsPerPixel)
        : Brush(painter, toWorld, material) {
        // Pixels drawn for each pixel of the sprite, along the axis where that is more: 50 pixels
        // to the unit at 0.04 units per pixel is a magnification of 2.
        const float magnification = std::max(length(_toPixels.xAxis) * std::abs(unitsPerPixel.x),
                                             length(_toPixels.yAxis) * std::abs(unitsPerPixel.y));
        start(material, painter._atlas.region(sprite, magnification), sizeOf(sprite));
    }
    Brush(const Painter& painter, const Affine& toWorld, const Material* material, const Atlas::Region& region)
        : Brush(painter, toWorld, material) {
        start(material, region, region.texels);
    }

    Vec2 texels() const { return _region.texels; }

    void rectangle(Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh, Color color) const {
        // Has to come before the polygon is added: a cover applies to the shapes already in the
        // batch, and afterwards it would hide this one too.
        if (hidesWhatIsBehind(color))
            coverWithSolidPart(low, high, uvLow, uvHigh);
        Polygon polygon{{{{low, uvLow, color},
                          {{high.x, low.y}, {uvHigh.x, uvLow.y}, color},
                          {high, uvHigh, color},
                          {{low.x, high.y}, {uvLow.x, uvHigh.y}, color}}},
                        4};
        fill(polygon);
    }

    // Changes the polygon in place. The cut may alter the number of corners, so uv and colour are
    // converted after it, for the corners that are left.
    void fill(Polygon& polygon) const {
        for (int index = 0; index < polygon.count; ++index)
            polygon.corners[index].position = _toPixels.point(polygon.corners[index].position);
        polygon.cutTo(_painter._pixelClip);

        for (Vertex& corner : std::span(polygon.corners).first(polygon.count)) {
            const Color color = corner.color;
            // An alpha of 0.5 under an opacity of 0.5 gives 0.25, and a red of 0.8 then goes out
            // as 0.2. The additive look sends the same colour with alpha 0.
            const float alpha = clamp01(color.a * _painter._opacity);
            corner.uv = _region.at(corner.uv);
            corner.color = {color.r * alpha, color.g * alpha, color.b * alpha,
                            _look == Shader::Look::Additive ? 0 : alpha};
        }
        _painter._batch.add(polygon, _look == Shader::Look::Grey);
    }

private:
    // Leaves the region unset; the public constructors call `start` once they know it.
    Brush(const Painter& painter, const Affine& toWorld, const Material* material)
        : _painter(painter), _toPixels(painter._worldToPixels * toWorld),
          _look(material && material->shader() ? material->shader()->look() : Shader::Look::Plain) {}

    // Covers are upright rectangles, so a turned shape cannot give one. Additive light lets the
    // background through, and a program of its own may output any alpha, so neither of those looks
    // counts as hiding.
    bool hidesWhatIsBehind(Color color) const {
        const bool upright = _toPixels.xAxis.y == 0 && _toPixels.yAxis.x == 0;
        return upright && color.a * _painter._opacity >= 1 && _region.solid.width > 0 &&
               (_look == Shader::Look::Plain || _look == Shader::Look::Grey);
    }

    // Finds where the opaque part of the sprite lands. With a rectangle from 0 to 10 showing uv 0
    // to 1 and a solid part from 0.2 to 0.8, the cover runs from 2 to 8. If the shown uv misses
    // the solid part, `from` is not below `to` and nothing is covered.
    void coverWithSolidPart(Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh) const {
        // The middle of a nine-slice may stretch a single line of the sprite.
        const Vec2 unitsPerUv = (high - low) / glm::max(uvHigh - uvLow, Vec2(1e-6f));
        const Vec2 from = low + glm::max(_region.solid.min() - uvLow, Vec2(0)) * unitsPerUv;
        const Vec2 to = high - glm::max(uvHigh - _region.solid.max(), Vec2(0)) * unitsPerUv;
        // Limited to the clip, because the polygon is cut to it and paints nothing beyond.
        if (from.x < to.x && from.y < to.y)
            _painter._batch.cover(_toPixels.bounds(Rect::between(from, to)).intersection(_painter._pixelClip));
    }

    // The looks of the default program all share the empty setting, so a change of sprite,
    // transform or look among them does not end a draw call. For other programs the region and
    // transform are part of the setting, and a change in either does.
    void start(const Material* material, const Atlas::Region& region, Vec2 spriteSize) {
        _region = region;
        _painter._batch.use(_look == Shader::Look::OwnProgram ? Batch::Setting{material, region, spriteSize, _toPixels}
                                                              : Batch::Setting{});
    }

    const Painter& _painter;
    Affine _toPixels;
    Shader::Look _look;
    Atlas::Region _region;
};

Painter::Painter(Atlas& atlas, Batch& batch, Rect view, Vec2 viewport) : _atlas(atlas), _batch(batch) {
    // A view of 16 by 9 units with its corner at (-8, -4.5) in 1600 by 900 pixels has a scale of
    // 100 and puts the world's origin at (800, 450). The view must have a size.
    const Vec2 scale = viewport / view.size();
    _worldToPixels = _viewToPixels = {{scale.x, 0}, {0, scale.y}, -view.min() * scale};
    clip(view);
}

void Painter::clip(Rect world) {
    _clip = world;
    // Uses the matrix without the nudge, which therefore has to be set before the first clip.
    _pixelClip = _viewToPixels.bounds(world);
}

void Painter::nudge(Vec2 pixels) {
    _nudge = pixels;
    // Starts from the origin without a nudge, so a new nudge replaces the last one rather than
    // adding to it.
    _worldToPixels.origin = _viewToPixels.origin + pixels;
}

// A coarse test on bounds, made before the atlas is asked for anything; the exact cut happens in
// `Brush::fill`.
bool Painter::shows(const Affine& toWorld, Rect rect, Color color) const {
    return color.a * _opacity > 0 && rect.width > 0 && rect.height > 0 && toWorld.bounds(rect).overlaps(_clip);
}

void Painter::quad(const Affine& toWorld, Rect rect, const Sprite* sprite, Color color, const Material* material,
                   Rect uv) {
    // Two units showing half of a sprite 64 pixels wide make 2 / 32 = 0.0625 units per pixel.
    if (shows(toWorld, rect, color))
        Brush(*this, toWorld, material, sprite, rect.size() / (uv.size() * sizeOf(sprite)))
            .rectangle(rect.min(), rect.max(), uv.min(), uv.max(), color);
}

void Painter::sliced(const Affine& toWorld, Rect rect, const Sprite* sprite, Color color, const Material* material,
                     float unitsPerPixel) {
    if (!sprite || sprite->border == Vec4(0))
        return quad(toWorld, rect, sprite, color, material);
    if (!shows(toWorld, rect, color))
        return;
    const Brush brush(*this, toWorld, material, sprite, Vec2(unitsPerPixel));
    const Vec2 pixels = sizeOf(sprite), natural = pixels * unitsPerPixel, texels = brush.texels();
    // In fractions of the sprite: 8 pixels of 32 are 0.25. x and y are the borders at the low
    // ends, z and w those at the high ends.
    const Vec4 border = sprite->border / Vec4(pixels, pixels);
    const auto columns = slicesOf(rect.x, rect.width, border.x, border.z, natural.x, texels.x);
    for (const Slice& row : slicesOf(rect.y, rect.height, border.y, border.w, natural.y, texels.y))
        for (const Slice& column : columns)
            if (column.to > column.from && row.to > row.from)
                brush.rectangle({column.from, row.from}, {column.to, row.to}, {column.uvFrom, row.uvFrom},
                                {column.uvTo, row.uvTo}, color);
}

void Painter::tiled(const Affine& toWorld, Rect rect, const Sprite* sprite, Color color, const Material* material,
                    float unitsPerPixel) {
    const Vec2 tile = sizeOf(sprite) * unitsPerPixel;
    const Affine toPixels = _worldToPixels * toWorld;
    // Tiles smaller than a pixel could not be told apart and might number in the millions, so the
    // sprite is stretched once instead.
    const bool tilesShow = length(toPixels.xAxis) * tile.x >= 1 && length(toPixels.yAxis) * tile.y >= 1;
    if (!sprite || !tilesShow)
        return quad(toWorld, rect, sprite, color, material);
    if (!shows(toWorld, rect, color))
        return;

    const Brush brush(*this, toWorld, material, sprite, Vec2(unitsPerPixel));
    // Only tiles that reach into the clip are visited. If the seen part runs from 3 to 7 with
    // tiles of 2, the columns are 1, 2 and 3.
    const Rect seen = toWorld.inverse().bounds(_clip).intersection(rect);
    const glm::ivec2 first(glm::floor((seen.min() - rect.min()) / tile));
    const glm::ivec2 end(glm::ceil((seen.max() - rect.min()) / tile));
    for (int row = first.y; row < end.y; ++row)
        for (int column = first.x; column < end.x; ++column) {
            // Neighbours work out their common edge alike, so no gap opens between them.
            const Vec2 low = rect.min() + tile * Vec2(column, row);
            const Vec2 high = glm::min(rect.min() + tile * Vec2(column + 1, row + 1), rect.max());
            // The last tile may be cut short and then shows only part of the sprite: 1.5 of 2
            // units end at uv 0.75.
            brush.rectangle(low, high, Vec2(0), (high - low) / tile, color);
        }
}

void Painter::triangles(const Affine& toWorld, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                        const Sprite* sprite, const Material* material) {
    if (vertices.empty())
        return;
    Vec2 low = vertices.front().position, high = low, uvLow(1), uvHigh(0);
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        uvLow = glm::min(uvLow, vertex.uv);
        uvHigh = glm::max(uvHigh, vertex.uv);
    }
    // The vertices bring colours of their own, which are not looked at here.
    if (!shows(toWorld, Rect::between(low, high), {}))
        return;

    // At least one pixel, so that a mesh whose corners share one uv does not divide by zero.
    const Vec2 pixelsCovered = glm::max((uvHigh - uvLow) * sizeOf(sprite), Vec2(1));
    const Brush brush(*this, toWorld, material, sprite, (high - low) / pixelsCovered);
    // One or two indices left over at the end are ignored.
    for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
        Polygon polygon{{}, 0};
        for (const std::uint16_t index : indices.subspan(first, 3))
            if (index < vertices.size()) {
                Vertex& corner = polygon.corners[polygon.count++] = vertices[index];
                // A uv outside 0 to 1 would point outside the sprite's region of the atlas.
                corner.uv = glm::clamp(corner.uv, Vec2(0), Vec2(1));
            }
        brush.fill(polygon);
    }
}

void Painter::glyph(const Affine& toWorld, Vec2 pen, float unitsPerPixel, GlyphKey key, Color color,
                    const Material* material) {
    if (color.a * _opacity <= 0)
        return;
    const Atlas::Glyph* glyph = _atlas.glyph(key);
    if (!glyph) {
        // Waiting shapes still refer to glyphs in the atlas, so they must be drawn before those
        // are cleared. If the glyph cannot be had even then, nothing is drawn.
        _batch.flush();
        _atlas.clearGlyphs();
        glyph = _atlas.glyph(key);
    }
    // A glyph without a picture, such as a space, has no width.
    if (glyph && glyph->box.width > 0)
        Brush(*this, toWorld, material, glyph->region)
            .rectangle(pen + glyph->box.min() * unitsPerPixel, pen + glyph->box.max() * unitsPerPixel, Vec2(0), Vec2(1),
                       color);
}

} // namespace scrapline
