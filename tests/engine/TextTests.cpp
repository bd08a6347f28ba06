/*
 * Checks how a Text widget turns a string into placed glyphs: the font for each script,
 * right-to-left order, shrinking, line breaks and colour tags. The tests spawn widgets through
 * label() and read arrangement() or the preferred sizes. lines() reduces the glyphs to character
 * indexes, so expectations don't hang on exact positions.
 */
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

namespace scrapline {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    // The doubled braces are fmt's escapes for single ones. The text goes in through the setter
    // rather than the JSON, so quotes and line breaks in it need no escaping.
    Text* label(std::string_view text, Vec2 size, std::string_view fields = R"("fontSize": 40)") {
        Text* made = spawn(fmt::format(R"({{"size": [{}, {}], "Text": {{{}}}}})", size.x, size.y, fields))->get<Text>();
        made->text(text);
        return made;
    }

    /// For each line from the top, the places in the text of its characters from left to right.
    static std::vector<std::vector<int>> lines(Text* text) {
        // Keyed by minus y, so the map's ascending order runs from the top line down. A character
        // that makes several glyphs in a row is entered once.
        std::map<float, std::vector<int>> byDepth;
        for (const auto& glyph : text->arrangement().glyphs)
            if (auto& line = byDepth[-glyph.line.y]; line.empty() || line.back() != glyph.character)
                line.push_back(glyph.character);
        std::vector<std::vector<int>> result;
        for (auto& [depth, line] : byDepth)
            result.push_back(std::move(line));
        return result;
    }
};

TEST_F(TextTest, EachScriptFindsAFont) {
    const std::pair<const char*, Face> cases[] = {
        {"Größe", Face::Main},     {"Пресс", Face::Main},        {"ḃḟ", Face::Fallback},    {"مكبس", Face::Arabic},
        {"压力机", Face::Chinese}, {"圧縮する", Face::Japanese}, {"압축기", Face::Chinese},
    };
    for (const auto& [words, face] : cases) {
        Text* text = label(words, {600, 60});
        EXPECT_EQ(text->missingGlyphs(), 0) << words;
        ASSERT_FALSE(text->arrangement().glyphs.empty()) << words;
        for (const auto& glyph : text->arrangement().glyphs)
            EXPECT_EQ(glyph.face, face) << words;
    }
    // Only the private-use character counts as missing; the line break and the invisible direction
    // mark don't.
    EXPECT_EQ(label("a\U0010FFFD\nb\u200E", {600, 100})->missingGlyphs(), 1);

    TextLayout::assumeJapanese(true);
    EXPECT_EQ(label("言語", {600, 60})->arrangement().glyphs.front().face, Face::Japanese);
}

TEST_F(TextTest, ArabicJoinsAndRunsRightToLeftAroundItsNumbers) {
    // Characters 0 and 1 are the first word, 3 and 4 the digits, 6 and 7 the last word. From left
    // to right the letters run backwards, but 3 still precedes 4.
    EXPECT_THAT(lines(label("بت 12 سم", {600, 60})), ElementsAre(ElementsAre(7, 6, 5, 3, 4, 2, 1, 0)));

    const auto joined = label("ممم", {600, 60})->arrangement().glyphs;
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_NE(joined[0].index, joined[1].index);
    EXPECT_NE(joined[1].index, joined[2].index);

    // The first word stays on the first line, though it is the rightmost.
    Text* wrapped = label("سمس مسم", {150, 300}, R"("fontSize": 40, "wrap": true)");
    EXPECT_THAT(lines(wrapped), ElementsAre(ElementsAre(2, 1, 0), ElementsAre(6, 5, 4)));
}

TEST_F(TextTest, ShrinksToTheLargestSizeThatFitsAndFollowsChanges) {
    Text* text = label("Collect everything", {1000, 60});
    const float natural = text->preferredWidth();
    EXPECT_EQ(text->arrangement().fontSize, 40);

    text->object()->sizeDelta({natural, 60});
    EXPECT_EQ(text->arrangement().fontSize, 40);
    // 0.76 of the width would allow 30.4; the size comes out whole, as 30.
    text->object()->sizeDelta({natural * 0.76f, 60});
    EXPECT_EQ(text->arrangement().fontSize, 30);
    EXPECT_TRUE(text->fits());
    EXPECT_EQ(text->preferredWidth(), natural);

    // A quarter of the width would need size 10, but shrinking stops at 20, so the text overflows.
    text->object()->sizeDelta({natural / 4, 60});
    EXPECT_EQ(text->arrangement().fontSize, 20);
    EXPECT_FALSE(text->fits());

    text->text("Go");
    EXPECT_EQ(text->arrangement().fontSize, 40);
    // "Go" twice is no wider than once, so only the height of 60 forces the shrinking.
    text->text("Go\nGo");
    EXPECT_EQ(text->arrangement().fontSize, 27);
    text->text("");
    EXPECT_TRUE(text->fits());
    EXPECT_EQ(text->preferredHeight(), 0);
}

TEST_F(TextTest, BreaksLinesWhereEachLanguageAllows) {
    struct Case {
        const char* text;
        float width;
        std::vector<int> lineStarts;
    };
    // In the third case four characters of 40 units fill 160 of the 165, and the full stop would
    // come fifth. The fourth あ goes down with it, so the second line starts at 3.
    const Case cases[] = {
        {"one two three", 170, {0, 8}},  {"one\ntwo", 600, {0, 4}},
        {"ああああ。いい", 165, {0, 3}},                          // a full stop never begins a line
        {"가나 다라마", 175, {0, 3}},    {"WWWWWW", 120, {0, 3}}, // split only because it may not shrink
    };
    for (const Case& each : cases) {
        Text* text = label(each.text, {each.width, 400}, R"("fontSize": 40, "minFontSize": 40, "wrap": true)");
        std::vector<int> starts;
        for (const auto& line : lines(text))
            starts.push_back(line.front());
        EXPECT_EQ(starts, each.lineStarts) << each.text;
        EXPECT_TRUE(text->fits()) << each.text;
        EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 48) << each.text;
    }

    // Three words on the first line would leave the last to start at 9; two and two start it at 6.
    EXPECT_EQ(lines(label("aa aa aa aa", {190, 400}, R"("fontSize": 40, "wrap": true)")).back().front(), 6)
        << "centred lines are evened out";

    Text* longWord = label("Nutzungsbedingungen", {300, 400}, R"("fontSize": 40, "wrap": true)");
    EXPECT_EQ(longWord->arrangement().lines, 1);
    EXPECT_LT(longWord->arrangement().fontSize, 40);
}

TEST_F(TextTest, ColourTagsNestAndTakeNoRoom) {
    const std::optional<Color> none, red = Color{1, 0, 0, 1}, clear = Color{0, 0, 0, 0};
    const RichText nested = RichText::parse("a<color=#FF0000>é<color=#00000000>c</color>d</color>e");
    EXPECT_EQ(nested.characters, U"aécde");
    EXPECT_THAT(nested.colors, ElementsAre(none, red, clear, red, none));

    for (const std::string_view notATag : {"1 < 2 > 0", "<color=#12>x", "</color>", "<color=#FF0000", "<<"})
        EXPECT_EQ(RichText::parse(notATag).characters.size(), notATag.size()) << notATag;

    // The tag falls inside the pair AV, which fonts commonly kern, so equal widths show that the
    // spacing is kept across it.
    EXPECT_EQ(label("A<color=#FF0000>VA</color>", {600, 60})->preferredWidth(),
              label("AVA", {600, 60})->preferredWidth());
}

} // namespace
} // namespace scrapline
