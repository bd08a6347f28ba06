#pragma once

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

#include <optional>
#include <string_view>
#include <vector>

namespace scrapline {

/// A shaped text, ready to be broken into lines and fitted into a box of any size.
class TextLayout {
public:
    enum class Align { Center, Left, Right };
    enum class VerticalAlign { Middle, Top, Bottom };

    struct Format {
        /// Along an axis where it has no size, it sets no limit.
        Rect box;
        int fontSize = 0, minFontSize = 0;
        Align align = Align::Center;
        VerticalAlign verticalAlign = VerticalAlign::Middle;
        bool wrap = false;
        float lineSpacing = 1;

        bool operator==(const Format&) const = default;
    };
    struct Glyph {
        Face face;
        std::uint16_t index;
        /// Its place in the text without tags.
        int character;
        /// The start of its line's baseline, and its pen from there.
        Vec2 line, pen;
        std::optional<Color> color;
    };
    struct Arrangement {
        /// Line by line, from left to right.
        std::vector<Glyph> glyphs;
        float fontSize = 0;
        int lines = 0;
        bool fits = true;
        /// Holds all the ink.
        Rect bounds;
    };

    /// Whether texts shaped from now on write ideographs the Japanese way also when they have no kana to show it.
    static void assumeJapanese(bool on);

    explicit TextLayout(std::string_view markup);

    /// At the largest whole size at which it fits, or else at the smallest that is allowed. Centred lines
    /// are wrapped to about the same length.
    Arrangement arrange(const Format& format) const;
    /// The room it takes at the format's full size.
    Vec2 measure(const Format& format) const;
    int missingGlyphs() const;

private:
    struct Paragraph {
        int begin, end;
        bool rightToLeft;
        std::vector<ShapedGlyph> glyphs;
    };
    struct Line {
        const Paragraph* paragraph;
        int begin, end;
    };

    std::vector<ShapedGlyph> shape(int begin, int end, bool rightToLeft) const;
    void findBreaks();
    /// Words too long for a line stay whole unless `splitWords`.
    std::vector<Line> breakLines(const Format& format, int fontSize, bool splitWords) const;
    /// As many lines, broken as narrowly as can be, so that no last line holds a lone word.
    std::vector<Line> evenOut(std::vector<Line> lines, Format format, int fontSize) const;
    int endOfLine(int begin, int end, float room, bool splitWords) const;
    int withoutTrailingSpaces(int begin, int end) const;
    /// In ems.
    float widthOf(int begin, int end) const { return _starts[end] - _starts[begin]; }
    float widest(const std::vector<Line>& lines) const;
    bool fits(const std::vector<Line>& lines, const Format& format, int fontSize) const;

    RichText _text;
    Face _ideographs = Face::Chinese;
    /// In ems.
    float _lineHeight = 0;
    std::vector<Paragraph> _paragraphs;
    /// For each character and the end: the ems that those before it take.
    std::vector<float> _starts;
    /// For each character: whether a line may end after it.
    std::vector<bool> _breaksAfter;
};

} // namespace scrapline
