/*
 * Breaks shaped text into lines, finds a font size that fits a box and places each glyph. The
 * constructor does the costly work once: it parses the markup, shapes each paragraph, sums the
 * advances into _starts and marks the possible breaks. Since those widths are in ems, arrange and
 * measure can try many sizes with subtractions alone, and shape again only the parts of paragraphs
 * that were wrapped.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Service.h"

#include <linebreak.h>

#include <algorithm>
#include <numeric>

namespace scrapline {
namespace {

// In ems.
constexpr float lineHeight = 1.2f, arabicLineHeight = 1.45f;
/// A line is centred on its capitals, which is what the eye centres.
constexpr float capitalHeight = 0.66f;
/// How far ink and outline may reach beyond the lines.
constexpr float overhang = 0.6f;
/// A box made exactly as large as its text still holds it.
constexpr float tolerance = 1e-3f;

// Read when a TextLayout is constructed, so changing it does not affect layouts that exist
// already.
bool japaneseAssumed = false;
const ResetAfterRun reset([] { japaneseAssumed = false; });

// Arabic digits (U+0660 to U+0669) fall between the ranges, so digits alone do not turn a
// paragraph right to left.
bool isArabicLetter(char32_t c) {
    return (c >= 0x0620 && c <= 0x064A) || (c >= 0x066E && c <= 0x06D3) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

bool isKana(char32_t c) {
    return c >= 0x3040 && c <= 0x30FF;
}

bool isHangul(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}

/// How much of the room that is left goes before the text. Both kinds of alignment are listed centre, start, end.
template <class Alignment>
float shareBefore(Alignment alignment) {
    // Indexed by the enum's value, so a new order in Align or VerticalAlign has to be matched
    // here.
    return std::array{0.5f, 0.0f, 1.0f}[static_cast<int>(alignment)];
}

} // namespace

void TextLayout::assumeJapanese(bool on) {
    japaneseAssumed = on;
}

TextLayout::TextLayout(std::string_view markup) : _text(RichText::parse(markup)) {
    const std::u32string& characters = _text.characters;
    const int count = static_cast<int>(characters.size());
    // One choice for the whole text: a single kana anywhere makes all its ideographs Japanese.
    _ideographs = japaneseAssumed || std::ranges::any_of(characters, isKana) ? Face::Japanese : Face::Chinese;
    _lineHeight = std::ranges::any_of(characters, isArabicLetter) ? arabicLineHeight : lineHeight;

    _starts.resize(count + 1);
    // The bound includes count, so that "a\n" gets a second, empty paragraph at 2. An empty text
    // has no paragraphs at all.
    for (int begin = 0; count > 0 && begin <= count;) {
        const int end = static_cast<int>(std::min(characters.find(U'\n', begin), characters.size()));
        // Not by its first letter: an Arabic sentence may well begin with an amount such as "$5K" or "X2".
        const bool rightToLeft = std::any_of(characters.begin() + begin, characters.begin() + end, isArabicLetter);
        _paragraphs.push_back({begin, end, rightToLeft, shape(begin, end, rightToLeft)});
        // Each advance is stored one place after its character, so advances 0.5 and 0.6 sum up to
        // 0, 0.5, 1.1. Where a glyph stands for several characters, the first carries the whole
        // width and the others have none.
        for (const ShapedGlyph& glyph : _paragraphs.back().glyphs)
            _starts[begin + glyph.character + 1] += glyph.advance;
        begin = end + 1;
    }
    std::partial_sum(_starts.begin(), _starts.end(), _starts.begin());
    findBreaks();
}

std::vector<ShapedGlyph> TextLayout::shape(int begin, int end, bool rightToLeft) const {
    return Fonts::shared().shape(std::u32string_view(_text.characters).substr(begin, end - begin), rightToLeft,
                                 _ideographs);
}

void TextLayout::findBreaks() {
    const std::vector<utf32_t> characters(_text.characters.begin(), _text.characters.end());
    if (characters.empty())
        return;
    std::string breaks(characters.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());
    for (std::size_t index = 0; index < characters.size(); ++index) {
        // Korean may break between any syllables, but reads better broken at its spaces.
        const bool inKoreanWord =
            index + 1 < characters.size() && isHangul(characters[index + 1]) && characters[index] != U' ';
        // The library's value for a mandatory break lies below the one for an allowed break, so
        // the comparison takes in both.
        _breaksAfter.push_back(breaks[index] <= LINEBREAK_ALLOWBREAK && !inKoreanWord);
    }
}

int TextLayout::withoutTrailingSpaces(int begin, int end) const {
    while (end > begin && _text.characters[end - 1] == U' ')
        --end;
    return end;
}

// Returns where the next line begins. With characters 1 em wide and room for 3, "ab cd" reaches 4
// ems at the "c" and goes back to the break after the space, at 3. Without a break to return to,
// and with splitting off, it runs on to the next break, however wide that is.
int TextLayout::endOfLine(int begin, int end, float room, bool splitWords) const {
    int lastBreak = begin;
    for (int next = begin + 1; next <= end; ++next) {
        if (widthOf(begin, withoutTrailingSpaces(begin, next)) > room) {
            if (lastBreak > begin)
                return lastBreak;
            // At least one character stays on the line, so that breakLines advances. A character
            // without width, such as a combining accent, is not parted from the one before it.
            if (splitWords && next - 1 > begin && widthOf(next - 1, next) > 0)
                return next - 1;
        }
        if (_breaksAfter[next - 1])
            lastBreak = next;
    }
    return end;
}

std::vector<TextLayout::Line> TextLayout::breakLines(const Format& format, int fontSize, bool splitWords) const {
    const bool wraps = format.wrap && format.box.width > 0;
    // The box is converted to ems: 200 pixels at size 40 leave room for 5.
    const float room = format.box.width / static_cast<float>(fontSize) + tolerance;
    std::vector<Line> lines;
    for (const Paragraph& paragraph : _paragraphs) {
        int begin = paragraph.begin;
        // The body runs at least once, so that an empty paragraph still takes up a line.
        do {
            const int end = wraps ? endOfLine(begin, paragraph.end, room, splitWords) : paragraph.end;
            // Spaces at a wrapped end are left out of the line, yet the next one starts after
            // them. Lines point into _paragraphs and are valid only as long as the layout is.
            lines.push_back({&paragraph, begin, wraps ? withoutTrailingSpaces(begin, end) : end});
            begin = end;
        } while (begin < paragraph.end);
    }
    return lines;
}

std::vector<TextLayout::Line> TextLayout::evenOut(std::vector<Line> lines, Format format, int fontSize) const {
    // More lines than paragraphs means that something was wrapped. Each round takes half an em off
    // the width and keeps the result only if the number of lines is unchanged and they fit the
    // narrower box. At a width of 0 wrapping stops, which changes the number and ends the loop.
    while (lines.size() > _paragraphs.size()) {
        format.box.width -= static_cast<float>(fontSize) / 2;
        std::vector<Line> narrower = breakLines(format, fontSize, false);
        if (narrower.size() != lines.size() || !fits(narrower, format, fontSize))
            break;
        lines = std::move(narrower);
    }
    return lines;
}

float TextLayout::widest(const std::vector<Line>& lines) const {
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, widthOf(line.begin, line.end));
    return width;
}

bool TextLayout::fits(const std::vector<Line>& lines, const Format& format, int fontSize) const {
    // The air above the first line and below the last may stick out.
    const float height = (static_cast<float>(lines.size()) - 1) * _lineHeight * format.lineSpacing + 1;
    const Vec2 room = format.box.size() / static_cast<float>(fontSize);
    return lines.empty() ||
           ((room.x <= 0 || widest(lines) <= room.x + tolerance) && (room.y <= 0 || height <= room.y + tolerance));
}

TextLayout::Arrangement TextLayout::arrange(const Format& format) const {
    // A minimum above the wanted size is lowered to it, and neither goes below 1, which keeps the
    // divisions by the size valid.
    const int smallest = std::max(std::min(format.minFontSize, format.fontSize), 1);
    int size = std::max(format.fontSize, smallest);
    // Words may be split only at the smallest size. Above that, a word too wide for the box makes
    // the text not fit, and the size drops further.
    std::vector<Line> lines = breakLines(format, size, size == smallest);
    while (size > smallest && !fits(lines, format, size)) {
        --size;
        lines = breakLines(format, size, size == smallest);
    }
    if (format.align == Align::Center)
        lines = evenOut(std::move(lines), format, size);

    const float em = static_cast<float>(size), step = em * _lineHeight * format.lineSpacing;
    const float height = step * (static_cast<float>(lines.size()) - 1) + em * lineHeight;
    const float top = format.box.max().y - (format.box.height - height) * shareBefore(format.verticalAlign);
    // With 200 pixels of box and 120 of text, a centred line starts 40 in. Text wider than the box
    // sticks out evenly on both sides.
    const auto startOf = [&](float width) {
        return format.box.x + (format.box.width - width) * shareBefore(format.align);
    };

    Arrangement result{.fontSize = em, .lines = static_cast<int>(lines.size()), .fits = fits(lines, format, size)};
    // Half of 1.2 + 0.66 puts the first baseline 0.93 em below the top: 0.6 to the middle of the
    // line, and 0.33 for half a capital.
    float baseline = top - em * (lineHeight + capitalHeight) / 2;
    for (const Line& line : lines) {
        // A part of a paragraph is shaped anew, since the order of its glyphs depends on where it was broken.
        const Paragraph& paragraph = *line.paragraph;
        const bool whole = line.begin == paragraph.begin && line.end == paragraph.end;
        const Vec2 start(startOf(em * widthOf(line.begin, line.end)), baseline);
        float pen = 0;
        for (const ShapedGlyph& glyph : whole ? paragraph.glyphs : shape(line.begin, line.end, paragraph.rightToLeft)) {
            // Glyphs count characters from the start of what was shaped, which is line.begin for a
            // whole paragraph and for a part alike.
            const int character = line.begin + glyph.character;
            result.glyphs.push_back({glyph.face, glyph.index, character, start,
                                     em * Vec2(pen + glyph.offsetX, glyph.offsetY), _text.colors[character]});
            pen += glyph.advance;
        }
        baseline -= step;
    }
    const float width = em * widest(lines), margin = em * overhang;
    // All lines are aligned alike, so the widest one's extent covers the others.
    result.bounds = {startOf(width) - margin, top - height - margin, width + 2 * margin, height + 2 * margin};
    return result;
}

Vec2 TextLayout::measure(const Format& format) const {
    const int size = std::max(format.fontSize, 1);
    // Splits long words as arrange does at its smallest size, but does not shrink or even out the
    // lines.
    const std::vector<Line> lines = breakLines(format, size, true);
    if (lines.empty())
        return Vec2(0);
    // The last line counts in full here, unlike in fits, so a single line measures 1.2 ems high.
    const float height = (static_cast<float>(lines.size()) - 1) * _lineHeight * format.lineSpacing + lineHeight;
    return Vec2(widest(lines), height) * static_cast<float>(size);
}

int TextLayout::missingGlyphs() const {
    std::ptrdiff_t count = 0;
    // Looks at the paragraphs as first shaped, so the result does not depend on a format.
    for (const Paragraph& paragraph : _paragraphs)
        count += std::ranges::count(paragraph.glyphs, 0, &ShapedGlyph::index);
    return static_cast<int>(count);
}

} // namespace scrapline
