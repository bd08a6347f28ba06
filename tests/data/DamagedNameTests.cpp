#include "data/SavedText.h"
#include "engine/platform/Prefs.h"
#include "tests/data/StoredTexts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The list with one value replaced: the row `row`, or with `field` a value in that row.
Json replaced(const Json& list, std::size_t row, const Json& value, int field = -1) {
    Json changed = Json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Json inner = field < 0 ? value : Json::array();
        for (std::size_t j = 0; field >= 0 && j < list[i].size(); ++j)
            inner.push(std::cmp_equal(j, field) ? value : list[i][j]);
        changed.push(i == row ? std::move(inner) : list[i]);
    }
    return changed;
}

/// The text with the bytes from the first `from` up to the first `to` overwritten.
std::string overwritten(std::string text, std::string_view from, std::string_view to) {
    const std::size_t begin = text.find(from), end = text.find(to);
    EXPECT_LT(begin, end);
    return text.replace(begin, end - begin, end - begin, 'x');
}

class DamagedNames : public StoredTexts {
protected:
    /// Starts on the text and expects it reported once and kept, and the start to be `sound` but for `field`, which
    /// may also be `lost` (a new player's value).
    void expectDamaged(const std::string& key, const std::string& text, const Json& sound, const std::string& field,
                       const Json& lost) {
        const Json kept = startWith(key, text);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(key + ".damaged")));
        EXPECT_EQ(keptAsDamaged, text);
        for (const auto& [name, value] : sound.members())
            EXPECT_TRUE(kept[name] == value || (name == field && kept[name] == lost))
                << name << " " << kept[name].dump();
    }
};

TEST_F(DamagedNames, ANameThatNoMemberHasIsDamageAndLosesTheMemberThatLacksIt) {
    const Json sound = startWith("UserData", texts.at("UserData"));
    ASSERT_EQ(sound["level"], 22);
    ASSERT_EQ(sound["check-in diamonds"], false);
    const struct {
        std::string key, name, field;
        Json lost;
    } members[] = {
        // A lost level is worked out, and the requirement that was read says which it is.
        {"UserData", "_currentLevel", "level", 22},
        {"UserData", "_currentExp", "experience", "0"},
        // An older record that lacks these has 5 and true.
        {"UserData", "subscribedCount", "free buffs", 0},
        {"UserData", "isCanRewardDayDiamond_VIP", "check-in diamonds", false},
        {"shopPurchaseState", "Gift", "gift offered", true},
    };
    for (const auto& [key, name, field, lost] : members) {
        const std::string inserted = name.substr(0, 1) + "{" + name.substr(1),
                          bracket = name.substr(0, 2) + "[" + name.substr(2),
                          removed = name.substr(0, name.size() - 2) + name.back(),
                          changed = name.substr(0, name.size() - 4) + "XX" + name.substr(name.size() - 2);
        for (const std::string& wrong : {inserted, bracket, removed, changed}) {
            const std::string text = damaged(texts.at(key), '"' + name + "\":", 0, '"' + wrong + "\":");
            SCOPED_TRACE(wrong);
            ASSERT_TRUE(Json::parse(text).has_value());
            expectDamaged(key, text, sound, field, lost);
        }
    }
    // The name of a member of the counters, which the record itself does not have.
    expectDamaged("UserData", damaged(texts.at("UserData"), R"("CurshedNum")", 0, R"("_CurshedNum")"), sound, "crushed",
                  "0");
}

TEST_F(DamagedNames, ANameThatAByteMadeAnotherObjectsMemberGivesThatMemberNoValue) {
    // In a text cut short, read by names: a counter whose `_` was taken out has the name of the player's own count,
    // and the player's count with a `_` put in that of a counter. Each is lost, and the member whose name it took keeps
    // its own value, or, where its own name is damaged too, a new player's. The members beside it keep theirs.
    const Json sound = startWith("UserData", texts.at("UserData"));
    for (const Json& count : {sound["crushed"], sound["lifetime cash"], sound["counters"][0], sound["counters"][3]})
        ASSERT_NE(count, "0");
    ASSERT_NE(sound["crushed"], sound["counters"][0]);
    ASSERT_NE(sound["lifetime cash"], sound["counters"][3]);
    const std::string& text = texts.at("UserData");
    const std::string outOfCounters =
        damaged(damaged(text, R"("_CurshedNum")", 0, R"("CurshedNum")"), R"("_LifeTimeCash")", 0, R"("LifeTimeCash")");
    const std::string intoRecord = damaged(text, R"("CurshedNum")", 0, R"("_CurshedNum")");
    const Json lostCounters = replaced(replaced(sound["counters"], 0, "0"), 3, "0");
    const struct {
        std::string text;
        bool crushedLost, cashLost;
        Json counters;
    } cases[] = {
        {outOfCounters, false, false, lostCounters},
        {damaged(damaged(outOfCounters, R"("CurshedNum")", 0, R"("CurshedNuX")"), R"("LifeTimeCash")", 0,
                 R"("LifeTimeCasX")"),
         true, true, lostCounters},
        {intoRecord, true, false, sound["counters"]},
        {damaged(intoRecord, R"("_CurshedNum")", 1, R"("_CurshedNuX")"), true, false,
         replaced(sound["counters"], 0, "0")},
        // The counters' name damaged past finding: the opening of their object still says that they follow.
        {damaged(text, R"("jachievement":)", 0, R"("jachievement")"), false, false, sound["counters"]},
        // Their opening lost with it, and a counter's `_` taken out where the player's own name of it is damaged: the
        // player's members before it say that it is not the player's, where the counters after it are past finding,
        {damaged(damaged(damaged(damaged(damaged(text, R"("jachievement":{"_CurshedNum")", 0, std::string(29, 'x')),
                                         R"("_LifeTimeCash")", 0, R"("LifeTimeCash")"),
                                 R"("LifeTimeCash")", 0, R"("LifeTimeCasX")"),
                         R"("_TimeInApp")", 0, R"("_TimeXXXXXX")"),
                 R"("_BoostTime")", 0, R"("_BoostXXXX")"),
         false, true, Json::array({"0", "0", "0", "0", "0", "0"})},
        {damaged(damaged(text, R"("jachievement":{"_CurshedNum")", 0, R"("jachieXXXXXX":{"CurshedNum")"),
                 R"("CurshedNum")", 0, R"("CurshedNuX")"),
         true, false, Json::array({"0", "0", "0", "0", "0", "0"})},
        // and the counter after it, where the player's members after it are lost as well.
        {damaged(overwritten(text, R"("CurshedNum")", R"({"_CurshedNum")"), R"("_CurshedNum")", 0, R"("CurshedNum")"),
         true, true, Json::array({"0", "0", "0", "0", "0", "0"})},
    };
    for (const auto& [damagedText, crushedLost, cashLost, counters] : cases) {
        const std::string cut = damagedText.substr(0, damagedText.size() - 1);
        SCOPED_TRACE(cut);
        ASSERT_FALSE(Json::parse(cut).has_value());
        Json expected = sound;
        expected.set("crushed", crushedLost ? Json("0") : sound["crushed"]);
        expected.set("lifetime cash", cashLost ? Json("0") : sound["lifetime cash"]);
        expected.set("counters", counters);
        expectDamaged("UserData", cut, expected, {}, {});
    }
}

TEST_F(DamagedNames, ASoundTextInAnySpacingAndAnOlderRecordAreNotReported) {
    const Json sound = startWith("UserData", texts.at("UserData"));
    for (const auto& [key, text] : texts) {
        for (const bool indent : {false, true}) {
            SCOPED_TRACE(spaced(text, indent));
            EXPECT_EQ(startWith(key, spaced(text, indent)), sound);
            EXPECT_THAT(log.takeProblems(), IsEmpty());
        }
    }
    const struct {
        std::string name, field;
        Json absent;
    } members[] = {
        // A missing level is worked out as a lost one.
        {"_currentLevel", "level", 22},
        {"subscribedCount", "free buffs", 5},
        {"isCanRewardDayDiamond_VIP", "check-in diamonds", true},
    };
    for (const auto& [name, field, absent] : members) {
        SCOPED_TRACE(name);
        Json older = *Json::parse(texts.at("UserData"));
        older.erase(name);
        Json expected = sound;
        expected.set(field, absent);
        EXPECT_EQ(startWith("UserData", older.dump()), expected);
        EXPECT_THAT(log.takeProblems(), IsEmpty());
    }
}

TEST_F(DamagedNames, AMemberTwiceInOneObjectOrRowIsLost) {
    const Json sound = startWith("UserData", texts.at("UserData"));
    ASSERT_EQ(sound["vehicles"][5][0], 7);
    const std::string twice =
        damaged(texts.at("LevelData"), R"("_mPromotionLevel":7)", 0, R"("_mPromotionLevel":7,"_mPromotionLevel":3)");
    const std::string stars = R"("_totalStarCount":)" + sound["stars"].dump();
    const struct {
        std::string key, text, field;
    } cases[] = {
        // JSON still, and no longer JSON.
        {"LevelData", twice, "vehicles"},
        {"LevelData", twice.substr(0, twice.size() - 1), "vehicles"},
        {"UserData", damaged(texts.at("UserData"), stars, 0, stars + R"(,"_totalStarCount":3)"), "stars"},
    };
    const Json lostLevel = replaced(sound["vehicles"], 5, 0, 0);
    for (const auto& [key, text, field] : cases) {
        SCOPED_TRACE(text);
        expectDamaged(key, text, sound, field, field == "stars" ? Json(0) : lostLevel);
    }
}

TEST_F(DamagedNames, AFlagThatBecameAnotherValueInATextThatParsesCostsNoLaterRow) {
    // The parser still tells the rows apart by their brackets. Read by names, what stands after the value is no longer
    // what one damaged byte of a flag leaves, so the rows after it could not be counted, and a list read by position
    // would lose them.
    const Json sound = startWith("UserData", texts.at("UserData"));
    ASSERT_EQ(sound["buffs"][1][3], true);
    ASSERT_EQ(sound["missions"][1], true);
    const Json lostBuff = replaced(sound["buffs"], 1, false, 3), lostMission = replaced(sound["missions"], 1, false);
    expectDamaged("TimeBuffs", damaged(texts.at("TimeBuffs"), R"("isPermanent":true)", 0, R"("isPermanent":"ru")"),
                  sound, "buffs", lostBuff);
    expectDamaged("MissionData", damaged(texts.at("MissionData"), R"("Complete":true)", 0, R"("Complete":"ru")"), sound,
                  "missions", lostMission);
}

TEST_F(DamagedNames, AValueThatTookInTheNextRowGivesItsRowNoneOfTheirMembers) {
    // A run of damage from a value in one row to the same member's in the next that leaves a text in its place: the
    // text still parses, with no member twice, and the rows after stand one place earlier.
    const Json sound = startWith("UserData", texts.at("UserData"));
    const Json fresh = Json::array({"", 0, 0, false, 0});
    const std::string& buffs = texts.at("TimeBuffs");
    for (const auto& [name, row] : {std::pair{R"("isPermanent":)", 0}, {R"("Multi":)", 0}, {R"("isPermanent":)", 1}}) {
        std::size_t from = buffs.find(name);
        for (int skipped = 0; skipped < row; ++skipped)
            from = buffs.find(name, from + 1);
        from += std::string_view(name).size();
        const std::size_t to = buffs.find_first_of(",}", buffs.find(name, from));
        std::string text = buffs;
        text.replace(from, to - from, '"' + std::string(to - from - 2, 'x') + '"');
        SCOPED_TRACE(text);
        ASSERT_TRUE(Json::parse(text).has_value());
        const Json kept = startWith("TimeBuffs", text);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("TimeBuffs.damaged")));
        for (std::size_t slot = 0; slot < sound["buffs"].size(); ++slot)
            for (std::size_t field = 0; field < fresh.size(); ++field)
                EXPECT_TRUE(kept["buffs"][slot][field] == sound["buffs"][slot][field] ||
                            kept["buffs"][slot][field] == fresh[field])
                    << slot << " " << kept["buffs"][slot].dump();
    }
}

TEST_F(DamagedNames, ARunOfSpacesCostsTimeInStepWithItsLength) {
    const Json written = *Json::parse(texts.at("LevelData"));
    // Another writer's spacing, and a text cut short, which is read by names.
    const auto secondsToRead = [&](std::size_t spaces) {
        std::string text = texts.at("LevelData");
        text.insert(text.find(',') + 1, spaces, ' ');
        text.pop_back();
        Prefs::setString("LevelData", text);
        double fastest = 1e9;
        for (int run = 0; run < 5; ++run) {
            const auto begin = std::chrono::steady_clock::now();
            EXPECT_FALSE(SavedText::read("LevelData", written)->whole());
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
            fastest = std::min(fastest, taken.count());
        }
        log.takeProblems();
        return fastest;
    };
    const double single = secondsToRead(20000), fourTimes = secondsToRead(80000);
    // Four times the spaces take about four times the time; a search that walks the run anew at each byte takes
    // sixteen times.
    EXPECT_LT(fourTimes, 8 * single) << single << " s for 20,000 spaces, " << fourTimes << " s for 80,000";
}

} // namespace
} // namespace scrapline
