#include "data/SavedText.h"
#include "tests/data/StoredTexts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A sound text as another writer of JSON spaces it by default: a space after every comma and colon.
std::string spacedByDefault(const std::string& text) {
    std::string wide;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        quoted = c == '"' && (i == 0 || text[i - 1] != '\\') ? !quoted : quoted;
        wide += c;
        if (!quoted && (c == ',' || c == ':'))
            wide += ' ';
    }
    return wide;
}

/// Where the members of a sound list stand in its text: from the opening quote of the name to the end of the value.
struct Member {
    std::size_t row;
    std::string name;
    std::size_t begin, value, end;
};

std::vector<Member> membersOf(const std::string& text, const Json& rows) {
    std::vector<Member> members;
    std::size_t from = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const auto& [name, value] : rows[row].members()) {
            const std::size_t begin = text.find(fmt::format(R"("{}")", name), from);
            std::size_t at = text.find(':', begin) + 1;
            at += text[at] == ' ';
            from = at + value.dump().size();
            members.push_back({row, name, begin, at, from});
        }
    }
    return members;
}

/// The rows of a list as the game places them: the vehicles by their `_indexID`, the others by their position where
/// it is sure.
std::vector<Json> placedRows(const std::string& key, const Json& sound) {
    std::vector<Json> rows;
    SavedText saved = *SavedText::read(key, sound);
    if (key == "LevelData")
        return saved.arrange({}, static_cast<int>(sound.size()), [](const Json& row) {
            return row["_indexID"].isInteger() ? row["_indexID"].asInt() : -1;
        });
    const Json::Items& items = saved.json().items();
    for (std::size_t row = 0; row < std::min({items.size(), saved.placed(), sound.size()}); ++row)
        rows.push_back(items[row]);
    return rows;
}

/// The text with the `length` bytes from `from` read again at `to`, in place of those there: as a page written in
/// the wrong place gives them. The text keeps its length.
std::string readTwice(const std::string& text, std::size_t from, std::size_t length, std::size_t to) {
    return (text.substr(0, to) + text.substr(from, length) + text.substr(std::min(text.size(), to + length)))
        .substr(0, text.size());
}

void expectNoneMoved(std::vector<std::string> wrong) {
    const std::size_t count = wrong.size();
    wrong.resize(std::min<std::size_t>(count, 5));
    EXPECT_THAT(wrong, IsEmpty()) << count << " values moved";
}

class DamagedRows : public StoredTexts {
protected:
    /// The members that a damaged text gives another value than their own, but those that `spared` allows.
    std::vector<std::string> moved(const std::string& key, const std::string& text, const std::string& damaged,
                                   const std::function<bool(const Member&, const Json&)>& spared) {
        const Json sound = *Json::parse(text);
        Prefs::setString(key, damaged);
        const std::vector<Json> rows = placedRows(key, sound);
        log.takeProblems();
        std::vector<std::string> wrong;
        for (const Member& member : membersOf(text, sound)) {
            const Json* value = member.row < rows.size() ? rows[member.row].find(member.name) : nullptr;
            if (value && *value != sound[member.row][member.name] && !spared(member, *value))
                wrong.push_back(
                    fmt::format("{} {} {} is {} in {}", key, member.row, member.name, value->dump(), damaged));
        }
        return wrong;
    }

    /// What a start on `text` under `key` makes of the list that it holds, and a new player's.
    std::pair<Json, Json> startOn(const std::string& key, const std::string& text) {
        const std::string list = key == "LevelData" ? "vehicles" : "buffs";
        const Json kept = startWith(key, text)[list];
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(key + ".damaged")));
        const Json fresh = startWith(key, "[]")[list];
        log.takeProblems();
        return {kept, fresh};
    }

    /// Checks that each member of each row is as saved or as a new player's.
    void expectOwnOrNew(const std::string& key, const std::string& text) {
        SCOPED_TRACE(text);
        const std::string list = key == "LevelData" ? "vehicles" : "buffs";
        const Json sound = startWith(key, texts.at(key))[list];
        const auto [kept, fresh] = startOn(key, text);
        ASSERT_EQ(kept.size(), sound.size());
        for (std::size_t row = 0; row < sound.size(); ++row)
            for (std::size_t field = 0; field < sound[row].size(); ++field)
                EXPECT_TRUE(kept[row][field] == sound[row][field] || kept[row][field] == fresh[row][field])
                    << list << " " << row << " " << kept[row].dump();
    }
};

TEST_F(DamagedRows, AByteInsertedOrTakenOutMovesNoRowOfTheBuffs) {
    const std::string& buffs = texts.at("TimeBuffs");
    ASSERT_THAT(buffs, HasSubstr(R"({"StrID":"CashX8","Multi":12,)"));
    std::vector<std::string> cases;
    // In another writer's spacing, a bracket after the kind that a row does not have.
    const std::string wide = spacedByDefault(buffs);
    for (std::size_t at = wide.find(R"("StrID": null)"); at != std::string::npos;
         at = wide.find(R"("StrID": null)", at + 1))
        cases.push_back(std::string(wide).insert(at + 13, "}"));
    // In the game's spacing, the bracket or the quote that opens a row taken out, and a bracket before a member.
    for (std::size_t at = buffs.find(R"(},{)"); at != std::string::npos; at = buffs.find(R"(},{)", at + 1)) {
        cases.push_back(std::string(buffs).erase(at + 2, 1));
        cases.push_back(std::string(buffs).erase(at + 3, 1));
    }
    cases.push_back(std::string(buffs).insert(buffs.find(R"("isPermanent")"), "{"));
    for (const std::string& text : cases)
        expectOwnOrNew("TimeBuffs", text);
}

TEST_F(DamagedRows, NoByteInsertedOrTakenOutGivesAMemberAnothersValue) {
    constexpr std::string_view between = R"({}[],":)";
    for (const std::string key : {"TimeBuffs", "MissionData", "LevelData"}) {
        for (const std::string& text : {texts.at(key), spacedByDefault(texts.at(key))}) {
            std::vector<std::string> wrong;
            for (std::size_t at = 0; at <= text.size(); ++at) {
                // A byte in or beside a value damages that value itself, which no reader can always tell.
                const auto inValue = [&](const Member& member, const Json& /*value*/) {
                    return at >= member.value && at <= member.end;
                };
                for (const char inserted : std::string(between) + " x")
                    std::ranges::move(moved(key, text, std::string(text).insert(at, 1, inserted), inValue),
                                      std::back_inserter(wrong));
                if (at < text.size() && between.find(text[at]) != std::string_view::npos)
                    std::ranges::move(moved(key, text, std::string(text).erase(at, 1), inValue),
                                      std::back_inserter(wrong));
            }
            expectNoneMoved(wrong);
        }
    }
}

TEST_F(DamagedRows, APageReadTwiceGivesTheGameNoVehicleThatWasNotOwned) {
    // Pages of 512 bytes, of which an overflow page holds 508 of the text: one copied over the next.
    constexpr std::size_t page = 508;
    const std::string& vehicles = texts.at("LevelData");
    ASSERT_GT(vehicles.size(), 3 * page);
    for (std::size_t from = 0; from + 2 * page < vehicles.size(); from += 61)
        expectOwnOrNew("LevelData", readTwice(vehicles, from, page, from + page));
}

TEST_F(DamagedRows, AStretchReadTwiceMovesNoRowOfAListReadByPosition) {
    for (const std::string key : {"TimeBuffs", "MissionData"}) {
        for (const std::string& text : {texts.at(key), spacedByDefault(texts.at(key))}) {
            const Json sound = *Json::parse(text);
            std::vector<std::string> wrong;
            for (const std::size_t length : {7, 24, 100, 300})
                for (const std::size_t gap : {0, 17})
                    for (std::size_t from = 0; from + length + gap < text.size(); ++from) {
                        // A member whose bytes the stretch wrote over, or the byte beside them, may give one read
                        // again, which no reader can tell from its own. A row whose bytes are intact keeps its place or
                        // is lost.
                        const std::size_t to = from + length + gap;
                        const auto overwritten = [&](const Member& member, const Json& /*value*/) {
                            return member.begin <= to + length && member.end >= to;
                        };
                        std::ranges::move(moved(key, text, readTwice(text, from, length, to), overwritten),
                                          std::back_inserter(wrong));
                    }
            expectNoneMoved(wrong);
        }
    }
}

TEST_F(DamagedRows, TwoRowsThatClaimOneVehicleGiveItNeither) {
    std::string vehicles = texts.at("LevelData");
    // The rows from the second on are told only by their claims, and the third claims the sixth vehicle's place.
    vehicles.erase(vehicles.find(R"({"_indexID":1,)"), 1);
    vehicles.replace(vehicles.find(R"("_indexID":2,)"), 13, R"("_indexID":5,)");
    const Json sound = startWith("LevelData", texts.at("LevelData"))["vehicles"];
    ASSERT_EQ(sound[5][0], 7);
    expectOwnOrNew("LevelData", vehicles);
}

TEST_F(DamagedRows, ARowThatClaimsAnotherKindInATextThatParsesStandsNowhere) {
    // The stored achievements, with the third row written over by the second, as a stretch read again gives it.
    const std::string stored = Prefs::getString("AchievementsData");
    const std::string second = R"({"_StrID":"TapAndBreak",)", third = R"({"_StrID":"GatherIncome",)";
    const std::size_t from = stored.find(second), to = stored.find(third);
    ASSERT_LT(from, to);
    std::string text = stored;
    text.replace(to, stored.find('}', to) + 1 - to, stored.substr(from, stored.find('}', from) + 1 - from));
    const Json written = *Json::parse(stored);
    Prefs::setString("AchievementsData", text);
    SavedText saved = *SavedText::read("AchievementsData", written);
    const std::vector<std::string> kinds = {"Curshed",      "TapAndBreak", "GatherIncome",
                                            "LifeTimeCash", "TimeInApp",   "BoostTime"};
    const std::vector<Json> places = saved.arrange("AchievementsObj", 6, [&](const Json& row) {
        return static_cast<int>(std::ranges::find(kinds, row["_StrID"].asString()) - kinds.begin());
    });
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("AchievementsData.damaged")));
    EXPECT_EQ(places[1], written["AchievementsObj"][1]);
    EXPECT_TRUE(places[2].isNull()) << places[2].dump();
}

TEST_F(DamagedRows, AStretchReadTwiceGivesNoVehicleAnothersValues) {
    const std::string key = "LevelData";
    for (const std::string& text : {texts.at(key), spacedByDefault(texts.at(key))}) {
        const Json sound = *Json::parse(text);
        const std::vector<Member> members = membersOf(text, sound);
        std::vector<std::string> wrong;
        for (const std::size_t length : {24, 100, 300, 508})
            for (const std::size_t gap : {0, 17})
                for (std::size_t from = 0; from + length + gap < text.size(); ++from) {
                    const std::size_t to = from + length + gap;
                    // A member that the seams cut joins bytes of two others, which no reader can tell from one, and so
                    // may the row that the first seam cuts after its claim: it goes on with the members read again,
                    // where the seam looks like one damaged byte. A row whose claim the copy replaced may stand in
                    // another's place.
                    const std::string damaged = readTwice(text, from, length, to);
                    const auto seamRow =
                        std::ranges::find_if(members, [&](const Member& member) { return member.end > to; });
                    const auto cut = [&](const Member& member, const Json& value) {
                        const auto overwritten = [&](const Member& other) {
                            return other.name == member.name && other.row != member.row &&
                                   sound[other.row][other.name] == value &&
                                   std::ranges::any_of(members, [&](const Member& claim) {
                                       return claim.row == other.row && claim.name == "_indexID" && claim.end >= to &&
                                              claim.begin < to + length;
                                   });
                        };
                        return (member.begin < to && member.end >= to) ||
                               (member.begin < to + length && member.end >= to + length) ||
                               (member.row == seamRow->row && member.begin >= to && seamRow->name != "_indexID") ||
                               std::ranges::any_of(members, overwritten);
                    };
                    std::ranges::move(moved(key, text, damaged, cut), std::back_inserter(wrong));
                }
        expectNoneMoved(wrong);
    }
}

} // namespace
} // namespace scrapline
