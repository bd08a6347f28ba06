/*
 * Checks the engine's basic tools one by one: JSON, UTF-8, log escaping, random numbers, subjects
 * and resource lookup. The tests share no fixture and depend on no order. Most compare a table of
 * inputs with exact results, chosen at the edges where a simpler implementation would differ.
 * Where a call may also report a problem, a LogCapture collects the log, and taking its problems
 * empties it for the next step.
 */
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Streams.h"
#include "engine/core/Utf8.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first number is 2^53 + 1, which a double cannot hold, so integers must not pass through one.
// Likewise 0.1f must not be written as the double it widens to, 0.10000000149.
TEST(JsonText, KeepsOrderAndNumbersThroughARoundTrip) {
    const std::string text = R"({"z":9007199254740993,"a":[true,null,-0.25],"m":"Ärger \"x\""})";
    EXPECT_EQ(Json::parse(text)->dump(), text);
    EXPECT_EQ(Json::array({0.1f, 3.1428571f}).dump(), "[0.1,3.142857]");
}

TEST(JsonText, RefusesWhatIsNotJson) {
    // In order: nothing, an object cut off, text after the value, a number too large for a double,
    // a byte that is not UTF-8, nesting deep enough to exhaust a recursive parser's stack, and two
    // NULs that need an explicit length to get into the string.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("{} x"), std::string("[1e999]"), std::string("\"\xFF\""),
          std::string(100000, '[') + std::string(100000, ']'), std::string("{}\0", 3), std::string("[1\0]", 4)}) {
        // Fresh for each text, so a message left from the one before cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error)) << text.substr(0, 20);
        EXPECT_NE(error, "");
    }
}

TEST(JsonText, TellsOfAMemberThatAnObjectHasTwice) {
    // Only the same name within one object counts, at whatever depth. The later value wins but
    // takes the earlier one's place: {"a":1,"b":2,"a":3} is kept as {"a":3,"b":2}.
    const struct {
        const char* text;
        bool twice;
        const char* kept;
    } cases[] = {{R"({"a":1,"b":2,"a":3})", true, R"({"a":3,"b":2})"},
                 {R"([{"a":1},{"a":2}])", false, R"([{"a":1},{"a":2}])"},
                 {R"({"a":{"b":1},"b":[{"b":2},[{"b":3}]]})", false, R"({"a":{"b":1},"b":[{"b":2},[{"b":3}]]})"},
                 {R"({"a":[{"c":1},{"c":2, "c" : 2}]})", true, R"({"a":[{"c":1},{"c":2}]})"}};
    for (const auto& [text, twice, kept] : cases) {
        // Starts as the wrong answer, so the parser has to write both true and false.
        bool duplicates = !twice;
        EXPECT_EQ(Json::parse(text, nullptr, &duplicates)->dump(), kept);
        EXPECT_EQ(duplicates, twice) << text;
    }
    bool duplicates = true;
    EXPECT_FALSE(Json::parse(std::string(100000, '['), nullptr, &duplicates));
}

TEST(JsonGetters, GiveDefaultsAndStayInRange) {
    LogCapture log;
    const Json json = *Json::parse(R"({"huge": 1e300, "list": [], "fraction": -2.9})");
    EXPECT_EQ(json.getInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(json.getLong("huge"), std::numeric_limits<std::int64_t>::max());
    // Cut toward zero, where rounding or flooring would give -3.
    EXPECT_EQ(json.getInt("fraction"), -2);
    EXPECT_EQ(json.getInt("absent"), 0);
    EXPECT_FALSE(json.getObject("list"));
    // An empty list still counts as present, while asking for it as an object gives nothing.
    EXPECT_TRUE(json.getArray("list"));
    EXPECT_THAT(log.takeProblems(), testing::IsEmpty());

    // An absent string is reported, unlike the absent number above, which quietly gives 0.
    EXPECT_EQ(json.getString("title"), "");
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("title")));
}

TEST(Utf8, DecodesWholeCharactersAndMarksMalformedBytes) {
    EXPECT_EQ(utf8::decode("aé車🚗"), U"aé車🚗");
    EXPECT_EQ(utf8::encode(U"aé車🚗"), "aé車🚗");
    // Each malformed byte gives one mark: two for the overlong C0 80, and two for the first two
    // bytes of a three-byte character that breaks off.
    EXPECT_EQ(utf8::decode("\xC0\x80z\xE8\xBB"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Utf8, CountsWideCharactersAsTwoColumnsAndMarksAsNone) {
    using namespace std::string_view_literals;
    // Common ones, and ones at the edges of the ranges or just past them. Marks on a kana and the vowels of a Hangul
    // syllable spelt out in parts go with the character before them.
    for (const auto& [characters, columns] : {std::pair{U"\n\u0301\u200D\u3099\u1161"sv, 0},
                                              {U"aé\uFFFDｱ\u303F\uFF61\uD7A4\U0010FFFF"sv, 1},
                                              {U"車ア\u3000Ａ한🚗\u4DC0\U00020000"sv, 2}})
        for (const char32_t character : characters)
            EXPECT_EQ(utf8::columns(character), columns) << std::hex << static_cast<std::uint32_t>(character);
    // Five for the word, one for the space, two for the wide character, one for each of the two
    // stray bytes, and none for the mark.
    EXPECT_EQ(utf8::columns("Größe 車\xE8\xBB\u0301"), 10);
}

TEST(LogLines, TakeOutsideTextWithItsControlCharactersEscaped) {
    using namespace std::string_literals;
    // Line ends beyond ASCII, such as U+0085 and U+2028, are escaped like \n, and malformed bytes
    // become U+FFFD. A backslash already in the text stays as it is.
    const struct {
        std::string outside, line;
    } cases[] = {{"plain é車 \\n", "plain é車 \\n"},
                 {"a\nerror: forged", "a\\nerror: forged"},
                 {"cut\0here"s, "cut\\u0000here"},
                 {"\r\t\x1B[31m\x7F", "\\r\\t\\u001B[31m\\u007F"},
                 {"\u0085 \u2028\u2029", "\\u0085 \\u2028\\u2029"},
                 {"\xFF\xC0\x8A", "\uFFFD\uFFFD\uFFFD"}};
    for (const auto& [outside, line] : cases)
        EXPECT_EQ(Log::escaped(outside), line) << outside;
}

// For integers the upper end is left out, so range(-1, 3) gives -1 to 2; for floats both ends are
// allowed. An empty integer range gives its lower end. With four possible values, 200 draws are
// all but certain to show each.
TEST(RandomNumbers, CoverTheirRangeAndNoMore) {
    RandomSource source(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(source.range(-1, 3));
        EXPECT_THAT(source.range(2.0f, 3.0f), testing::AllOf(testing::Ge(2), testing::Le(3)));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(source.range(4, 4), 4);
}

TEST(Subjects, PassValuesUntilDisposedOrCompleted) {
    Subject<int> subject;
    std::vector<int> seen;
    const Subscription first = subject.subscribe(nullptr, [&](int value) { seen.push_back(value); });
    // The returned subscription is dropped at once, and values still arrive, so its destruction
    // does not unsubscribe.
    subject.subscribe(
        nullptr, [&](int value) { seen.push_back(-value); }, [&] { seen.push_back(0); });
    subject.push(1);
    first.dispose();
    subject.push(2);
    subject.complete();
    // Comes after completion and must reach nobody; the closing 0 stays last.
    subject.push(3);
    EXPECT_THAT(seen, ElementsAre(1, -1, -2, 0));
}

TEST(ResourceFolders, AreSearchedInOrderAndNeverLeft) {
    const TempFolder temp;
    // Each file holds its own name, so the text read tells which folder it came from. "secret"
    // lies beside the two search folders, within reach of ".." or an absolute path.
    for (const char* file : {"first/a", "second/a", "second/b", "secret"})
        ASSERT_TRUE(writeFile(temp.path() + "/" + file + ".json", file));
    const Resources resources({temp.path() + "/first", temp.path() + "/second"});
    EXPECT_EQ(Resources::text("a"), "first/a");
    EXPECT_EQ(Resources::text("b"), "second/b");
    EXPECT_FALSE(Resources::text("../secret"));
    EXPECT_FALSE(Resources::text(temp.path() + "/secret"));
}

} // namespace
} // namespace scrapline
