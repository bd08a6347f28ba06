#pragma once

#include "engine/render/PixelGrid.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>
#include <string_view>

namespace scrapline {

/// UTF-8 text in any script, with `<color=#RRGGBB[AA]>` tags; laid out only when it is drawn or measured after a
/// change. Stored: "text", "fontSize", "minFontSize" (it shrinks to fit, by default to half its size), "align"
/// ("Center", "Left", "Right"), "verticalAlign" ("Middle", "Top", "Bottom"), "wrap" (false), "lineSpacing", "outline"
/// (width in canvas units, by default a ninth of the size; 0 for none), "outlineColor".
class Text : public Graphic {
public:
    Text();
    void describe(Description& description) override;
    void draw(Painter& painter) override;

    const std::string& text() const { return _text; }
    void text(std::string_view text) { _text = text; }
    int fontSize() const { return _format.fontSize; }
    void fontSize(int size) { _format.fontSize = size; }
    /// At its full font size.
    float preferredWidth();
    /// At its full font size and its rectangle's width.
    float preferredHeight();
    /// Whether it stays inside its rectangle, after shrinking.
    bool fits();
    /// How many characters no font has.
    int missingGlyphs();
    /// Its glyphs as they are placed in its rectangle, and the size it has shrunk to.
    const TextLayout::Arrangement& arrangement();

private:
    const TextLayout& layout();
    TextLayout::Format format() const;
    /// Settles `_pixelSize` for an em that is `wanted` pixels on the screen.
    void choosePixelSize(float wanted);
    /// The glyphs themselves, or with an `outline` in pixels, what lies behind them.
    void drawGlyphs(Painter& painter, float outline) const;

    std::string _text;
    /// Its box is not used, and a `minFontSize` of 0 stands for the default.
    TextLayout::Format _format{.fontSize = 40};
    /// Below 0: the default.
    float _outline = -1;
    Color _outlineColor{0x11 / 255.0f, 0x16 / 255.0f, 0x1F / 255.0f};

    // Clips and templates write the fields directly, so what was laid out is recognised by value.
    std::string _shapedText;
    std::optional<TextLayout> _layout;
    std::optional<TextLayout::Format> _arrangedFormat;
    TextLayout::Arrangement _arrangement;

    PixelGrid _grid;
    /// The em of the glyph pictures in use, and whether they are drawn pixel for pixel.
    float _pixelSize = 0;
    bool _exact = false;
};

} // namespace scrapline
