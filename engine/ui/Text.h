#pragma once

#include "engine/ui/Graphic.h"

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

    const std::string& text() const;
    void text(std::string_view text);
    int fontSize() const;
    void fontSize(int size);
    /// At its full font size.
    float preferredWidth();
    /// At its full font size and its rectangle's width.
    float preferredHeight();
    /// Whether it stays inside its rectangle, after shrinking.
    bool fits();
    /// How many characters no font has.
    int missingGlyphs();
};

} // namespace scrapline
