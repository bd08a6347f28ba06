#include "engine/ui/Text.h"

#include "engine/render/Painter.h"

#include <algorithm>

namespace scrapline {
namespace {

constexpr float defaultOutlinePerEm = 1.0f / 9;

// Of an em, in pixels.
constexpr float smallestPixelSize = 2, largestPixelSize = 256;
/// From here on, placing glyphs on whole pixels no longer shows in their spacing.
constexpr float wholePixelsFrom = 36;
/// While a text is being scaled, its glyph pictures are stretched within these bounds before others are made.
constexpr float leastStretch = 0.65f, mostStretch = 1.25f;

std::uint16_t inKeyUnits(float pixels) {
    return static_cast<std::uint16_t>(std::lround(pixels * GlyphKey::perPixel));
}

} // namespace

Text::Text() {
    raycastTarget(false);
}

void Text::describe(Description& description) {
    Graphic::describe(description);
    description.field("text", _text);
    description.field("fontSize", _format.fontSize);
    description.field("minFontSize", _format.minFontSize);
    description.field("align", _format.align, {"Center", "Left", "Right"});
    description.field("verticalAlign", _format.verticalAlign, {"Middle", "Top", "Bottom"});
    description.field("wrap", _format.wrap);
    description.field("lineSpacing", _format.lineSpacing);
    description.field("outline", _outline);
    description.field("outlineColor", _outlineColor);
}

float Text::preferredWidth() {
    TextLayout::Format unbroken = format();
    unbroken.wrap = false;
    return layout().measure(unbroken).x;
}

float Text::preferredHeight() {
    return layout().measure(format()).y;
}

bool Text::fits() {
    return arrangement().fits;
}

int Text::missingGlyphs() {
    return layout().missingGlyphs();
}

const TextLayout& Text::layout() {
    if (!_layout || _shapedText != _text) {
        _shapedText = _text;
        _layout.emplace(_text);
        _arrangedFormat.reset();
    }
    return *_layout;
}

TextLayout::Format Text::format() const {
    TextLayout::Format format = _format;
    format.box = object()->rect();
    if (format.minFontSize <= 0)
        format.minFontSize = format.fontSize / 2;
    return format;
}

const TextLayout::Arrangement& Text::arrangement() {
    const TextLayout& shaped = layout();
    if (const TextLayout::Format wanted = format(); _arrangedFormat != wanted) {
        _arrangement = shaped.arrange(wanted);
        _arrangedFormat = wanted;
    }
    return _arrangement;
}

void Text::draw(Painter& painter) {
    const Affine& toWorld = object()->worldMatrix();
    if (_text.empty() || color().a * painter.opacity() <= 0 ||
        !toWorld.bounds(arrangement().bounds).overlaps(painter.clip()))
        return;

    _grid.follow(painter.worldToPixels() * toWorld);
    const Affine& toPixels = _grid.toPixels();
    const float wanted = _arrangement.fontSize * std::max(length(toPixels.xAxis), length(toPixels.yAxis));
    if (!(wanted >= smallestPixelSize))
        return;
    _exact = _grid.steady() && wanted <= largestPixelSize && toPixels.xAxis.x > 0 &&
             std::abs(toPixels.yAxis.y / toPixels.xAxis.x - 1) < 0.01f;
    choosePixelSize(std::min(wanted, largestPixelSize));

    // All outlines first, so that none covers the glyph beside it.
    const float outlinePerEm = _outline < 0 ? defaultOutlinePerEm : _outline / static_cast<float>(_format.fontSize);
    if (outlinePerEm > 0)
        drawGlyphs(painter, std::min(outlinePerEm, 0.5f) * _pixelSize);
    drawGlyphs(painter, 0);
}

void Text::choosePixelSize(float wanted) {
    if (_exact)
        _pixelSize = std::round(wanted * 2) / 2;
    else if (wanted < _pixelSize * leastStretch || wanted > _pixelSize * mostStretch)
        // Two sizes to each doubling, so that all texts in motion share a few.
        _pixelSize = std::round(std::exp2(std::ceil(2 * std::log2(wanted)) / 2));
}

void Text::drawGlyphs(Painter& painter, float outline) const {
    const Affine& toPixels = _grid.toPixels();
    const float unitsPerPixel = _exact ? 1 / toPixels.xAxis.x : _arrangement.fontSize / _pixelSize;
    const float step = _pixelSize < wholePixelsFrom ? 0.5f : 1;

    for (const TextLayout::Glyph& glyph : _arrangement.glyphs) {
        GlyphKey key{glyph.face, glyph.index, inKeyUnits(_pixelSize), inKeyUnits(outline)};
        Vec2 pen = glyph.line + glyph.pen;
        if (_exact) {
            // Measured from the line's own pixel, the spacing stays the same wherever the text moves.
            const Vec2 along(std::round(glyph.pen.x / unitsPerPixel / step) * step,
                             std::round(glyph.pen.y / unitsPerPixel));
            key.shift = static_cast<std::uint8_t>(inKeyUnits(along.x - std::floor(along.x)));
            pen = _grid.snap(glyph.line) + Vec2(std::floor(along.x), along.y) * unitsPerPixel;
        }

        Color tint = glyph.color ? glyph.color->withAlpha(glyph.color->a * color().a) : color();
        // The outline fades ahead of the glyph, which it would otherwise darken from behind.
        if (outline > 0)
            tint = _outlineColor.withAlpha(_outlineColor.a * tint.a * tint.a * painter.opacity());
        painter.glyph(object()->worldMatrix(), pen, unitsPerPixel, key, tint, paint());
    }
}

} // namespace scrapline
