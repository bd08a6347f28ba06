/*
 * Draws one sprite plain, sliced or tiled, in the mode its template names. The visibility test and
 * the drawing share two helpers, one for the rectangle around the pivot and one for the matrix
 * that takes it, flips included, into the world.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace scrapline {

void SpriteRenderer::describe(Description& description) {
    Renderer::describe(description);
    description.field("sprite", _sprite);
    description.field("flipX", _flipX);
    description.field("flipY", _flipY);
    description.field("size", _size);
    description.field("mode", _mode, {"Simple", "Sliced", "Tiled"});
}

bool SpriteRenderer::mayShowIn(Rect view) const {
    return _sprite && color().a > 0 && toWorld().bounds(area()).overlaps(view);
}

void SpriteRenderer::draw(Painter& painter) {
    if (!_sprite)
        return;
    const float unitsPerPixel = 1 / _sprite->pixelsPerUnit;
    switch (_mode) {
    case Mode::Simple: return painter.quad(toWorld(), area(), _sprite, color(), paint());
    case Mode::Sliced: return painter.sliced(toWorld(), area(), _sprite, color(), paint(), unitsPerPixel);
    case Mode::Tiled: return painter.tiled(toWorld(), area(), _sprite, color(), paint(), unitsPerPixel);
    }
}

Rect SpriteRenderer::area() const {
    // Needs a sprite, so both callers check for one first. 64 pixels at 32 per unit make 2 units;
    // with pivot x 0.5 the area then runs from -1 to 1.
    const Vec2 own = _sprite->pixels.size() / _sprite->pixelsPerUnit;
    const Vec2 size(_size.x > 0 ? _size.x : own.x, _size.y > 0 ? _size.y : own.y);
    return {-size.x * _sprite->pivot.x, -size.y * _sprite->pivot.y, size.x, size.y};
}

Affine SpriteRenderer::toWorld() const {
    const Affine& world = object()->worldMatrix();
    // Mirrors about the pivot, since `area` has it at the origin.
    return {_flipX ? -world.xAxis : world.xAxis, _flipY ? -world.yAxis : world.yAxis, world.origin};
}

} // namespace scrapline
