/*
 * Draws a sprite or plain colour into its object's rectangle, whole or partly filled. `draw` finds
 * the area, snaps it to pixels and hands it to the way of drawing that suits the fill; a full
 * amount goes the plain way whatever the fill.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <array>

namespace scrapline {

void Image::describe(Description& description) {
    Graphic::describe(description);
    description.field("sprite", _sprite);
    description.field("preserveAspect", _preserveAspect);
    description.field("tiled", _tiled);
    description.field("borderScale", _borderScale);
    description.field("fill", _fill, {"None", "Horizontal", "Vertical", "Radial"});
    description.field("fillAmount", _fillAmount);
    description.field("fillReversed", _fillReversed);
}

void Image::setNativeSize() {
    if (!_sprite)
        return;
    // With both anchors at one point, `sizeDelta` is the size itself and not an addition to a
    // stretched one.
    object()->anchorMax(object()->anchorMin());
    object()->sizeDelta(_sprite->nativeSize());
}

void Image::draw(Painter& painter) {
    const float amount = _fill == Fill::None ? 1 : clamp01(_fillAmount);
    const Rect exact = area();
    if (amount == 0 || exact.width <= 0 || exact.height <= 0)
        return;
    // The grid has to know the current transform before it can snap to it.
    _grid.follow(painter.worldToPixels() * object()->worldMatrix());
    const Rect snapped = _grid.snap(exact);
    if (amount == 1)
        drawWhole(painter, snapped);
    else if (_fill == Fill::Radial)
        drawSector(painter, snapped, amount);
    else
        drawBar(painter, snapped, amount);
}

Rect Image::area() const {
    const Rect rect = object()->rect();
    if (!_preserveAspect || !_sprite)
        return rect;
    const Vec2 room = rect.size() / _sprite->pixels.size();
    // The tighter side decides: a 200 x 100 sprite in a 100 x 100 rectangle has room for 0.5 and
    // 1, and is drawn 100 x 50.
    const Vec2 size = _sprite->pixels.size() * std::min(room.x, room.y);
    // The pivot shares out the room left over: 0.5 centres the sprite, 0 puts it at the lower
    // left.
    const Vec2 corner = rect.min() + (rect.size() - size) * object()->pivot();
    return Rect::between(corner, corner + size);
}

void Image::drawWhole(Painter& painter, Rect area) const {
    const Affine& toWorld = object()->worldMatrix();
    if (_tiled)
        painter.tiled(toWorld, area, _sprite, color(), paint(), _borderScale);
    else if (_preserveAspect)
        painter.quad(toWorld, area, _sprite, color(), paint());
    else
        painter.sliced(toWorld, area, _sprite, color(), paint(), _borderScale);
}

void Image::drawBar(Painter& painter, Rect area, float amount) const {
    // A reversed quarter covers 0.75 to 1, an ordinary one 0 to 0.25.
    const float start = _fillReversed ? 1 - amount : 0;
    const Rect uv = _fill == Fill::Horizontal ? Rect{start, 0, amount, 1} : Rect{0, start, 1, amount};
    const Rect part = Rect::between(area.min() + area.size() * uv.min(), area.min() + area.size() * uv.max());
    const Affine& toWorld = object()->worldMatrix();
    if (!_tiled && (!_sprite || _sprite->border == Vec4(0)))
        return painter.quad(toWorld, part, _sprite, color(), paint(), uv);

    // Borders and tiles would be squeezed in a narrower quad, so the whole image is drawn under a
    // narrower clip, which is put back afterwards.
    const Rect clip = painter.clip();
    painter.clip(clip.intersection(toWorld.bounds(part)));
    drawWhole(painter, area);
    painter.clip(clip);
}

void Image::drawSector(Painter& painter, Rect area, float amount) const {
    // A fan from the centre: to the top, to each corner that the sweep has passed, and to where it ends.
    constexpr std::array<std::uint16_t, 15> fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    // Room for the most there can be: the centre, the top, four corners and the end.
    std::array<Vertex, 7> vertices;
    std::size_t count = 0;
    const auto add = [&](Vec2 uv) { vertices[count++] = {area.min() + area.size() * uv, uv, color()}; };
    const auto addEdgeAt = [&](float turns) {
        const Vec2 ray(std::sin(2 * pi * turns) * (_fillReversed ? -1.0f : 1.0f), std::cos(2 * pi * turns));
        // Stretches the ray until its longer side is 0.5, which puts the point on the square's
        // edge. An eighth of a turn gives equal sides and so the corner (1, 1).
        add(Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    add(Vec2(0.5f));
    addEdgeAt(0);
    // An amount that ends exactly on a corner does not count it as passed, or the same point would
    // be added twice.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < amount)
            addEdgeAt(corner);
    addEdgeAt(amount);
    // Each point after the second closes one triangle: a quarter has the centre, the top, one
    // corner and the end, so 4 points and 2 triangles.
    painter.triangles(object()->worldMatrix(), std::span(vertices).first(count), std::span(fan).first(3 * (count - 2)),
                      _sprite, paint());
}

} // namespace scrapline
