#include "data/GameDataUtils.h"
#include "data/SavedText.h"
#include "engine/platform/Prefs.h"
#include "tests/data/StoredTexts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

namespace scrapline {
namespace {

using Data = GameDataUtils;
using testing::ElementsAre;
using testing::HasSubstr;

/// A value in a stored text, and the bytes of its member: from the opening quote of its name to the end of the value.
struct Spot {
    std::vector<Json> path;
    Json value;
    std::size_t begin, end;
};

const Json& at(const Json& json, const std::vector<Json>& path) {
    const Json* inner = &json;
    for (const Json& step : path)
        inner = step.isString() ? &(*inner)[step.asString()] : &(*inner)[static_cast<std::size_t>(step.asInt())];
    return *inner;
}

/// The values of a text as the game writes it, in their order.
void findSpots(const Json& json, const std::string& text, std::size_t& from, const std::vector<Json>& path,
               std::vector<Spot>& spots) {
    const auto step = [&](Json place) {
        std::vector<Json> longer = path;
        longer.push_back(std::move(place));
        return longer;
    };
    for (std::size_t i = 0; i < json.items().size(); ++i)
        findSpots(json.items()[i], text, from, step(static_cast<int>(i)), spots);
    for (const auto& [name, value] : json.members()) {
        const std::string head = fmt::format(R"("{}":)", name);
        const std::size_t begin = text.find(head, from);
        ASSERT_NE(begin, std::string::npos) << head;
        from = begin + head.size();
        if (value.isObject() || value.isArray()) {
            findSpots(value, text, from, step(name), spots);
        } else {
            from += value.dump().size();
            spots.push_back({step(name), value, begin, from});
        }
    }
}

/// Whether a damaged byte touches the member of a spot: it stands in it, or between it and the next or the last.
bool touches(std::size_t byte, const std::vector<Spot>& spots, std::size_t spot) {
    const auto within = [&](const Spot& other) { return byte >= other.begin && byte < other.end; };
    if (within(spots[spot]) || std::ranges::any_of(spots, within))
        return within(spots[spot]);
    return (spots[spot].end <= byte && (spot + 1 == spots.size() || spots[spot + 1].begin > byte)) ||
           (spots[spot].begin > byte && (spot == 0 || spots[spot - 1].end <= byte));
}

class OneDamagedByte : public StoredTexts {};
class DamagedRuns : public StoredTexts {};

TEST_F(OneDamagedByte, InAQuoteCostsTheGameOnlyItsOwnMember) {
    const Json sound = startWith("UserData", texts.at("UserData"));
    ASSERT_EQ(sound["level"], 22);
    const struct {
        std::string key, from, to;
    } cases[] = {{"UserData", R"(,"shopGiftColdTime")", R"(,xshopGiftColdTime")"},
                 {"LevelData", R"([{"_indexID")", R"([{x_indexID")"}};
    for (const auto& [key, from, to] : cases) {
        SCOPED_TRACE(to);
        std::string damaged = texts.at(key);
        ASSERT_NE(damaged.find(from), std::string::npos);
        EXPECT_EQ(startWith(key, damaged.replace(damaged.find(from), from.size(), to)), sound);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(key + ".damaged")));
    }
}

TEST_F(OneDamagedByte, CostsNoMemberThatItDoesNotTouch) {
    for (const std::string key : {"LevelData", "UserData"}) {
        const std::string& text = texts.at(key);
        const Json written = *Json::parse(text);
        std::vector<Spot> spots;
        std::size_t from = 0;
        findSpots(written, text, from, {}, spots);
        ASSERT_GT(spots.size(), 40U);
        std::vector<std::string> wrong;
        int right = 0;
        for (std::size_t byte = 0; byte < text.size(); ++byte) {
            for (const char damage : std::string_view("\"}[,\x01x")) {
                std::string damaged = text;
                if (std::exchange(damaged[byte], damage) == damage)
                    continue;
                Prefs::setString(key, damaged);
                const Json kept = SavedText::read(key, written)->json();
                log.takeProblems();
                // Where the text is no longer JSON, a touched member is lost rather than read wrong: a number that
                // the byte cut short, for one.
                const bool json = Json::parse(damaged).has_value();
                for (std::size_t spot = 0; spot < spots.size(); ++spot) {
                    const Json& value = at(kept, spots[spot].path);
                    if (value == spots[spot].value) {
                        ++right;
                    } else if (!touches(byte, spots, spot) || !(json || value.isNull())) {
                        wrong.push_back(fmt::format("byte {} as {:?}, {} {} in {}", byte, damage,
                                                    Json::array(spots[spot].path).dump(), value.dump(),
                                                    damaged.substr(spots[spot].begin, 40)));
                    }
                }
            }
        }
        const std::size_t wrongCount = wrong.size();
        wrong.resize(std::min<std::size_t>(wrongCount, 5));
        EXPECT_THAT(wrong, testing::IsEmpty()) << key << ": " << wrongCount << " values wrong, " << right << " right";
    }
}

TEST_F(DamagedRuns, ARowThatCannotBeToldIsLostAndGivesNoOtherRowAValue) {
    const std::string& vehicles = texts.at("LevelData");
    // From the worth of vehicle 4 into the name of the price of vehicle 5, which has more levels.
    const std::size_t from = vehicles.find(R"("_indexID":4,"_mlebelPrice":")") + 30,
                      to = vehicles.find(R"("_mlebelBtntext")", vehicles.find(R"("_indexID":5,)")) + 5;
    std::string run = vehicles;
    run.replace(from, to - from, to - from, 'x');
    // The members of vehicle 5 after its level, and those of vehicle 6 before its lock, each with two damaged bytes:
    // only the brackets between them say that the lock is vehicle 6's.
    std::string split = vehicles;
    split = damaged(split, R"("isLock")", 5, R"("i""ock")");
    split = damaged(split, R"("isUpgrades")", 5, R"("i""pgrades")");
    for (const char* name :
         {R"("_indexID")", R"("_mlebelPrice")", R"("_mlebelBtntext")", R"("_mPromotionLevel")", R"("isNeedGery")"})
        split = damaged(split, name, 6, std::string(name).replace(2, 2, R"("")"));
    const auto filled = [&](const std::string& key, std::size_t from, std::size_t to, char fill) {
        return std::string(texts.at(key)).replace(from, to - from, to - from, fill);
    };
    const auto nth = [&](const std::string& key, std::string_view what, int count) {
        std::size_t at = texts.at(key).find(what);
        for (int i = 0; i < count; ++i)
            at = texts.at(key).find(what, at + 1);
        return at;
    };
    const auto rowsFrom = [](int first, int last) {
        std::vector<int> rows;
        for (int row = first; row <= last; ++row)
            rows.push_back(row);
        return rows;
    };
    const std::string& buffs = texts.at("TimeBuffs");
    const struct {
        std::string key, list, text;
        std::vector<int> lost;
    } cases[] = {
        // JSON still: runs that turn the rows between into one name, and into the digits of a number.
        {"MissionData", "missions",
         filled("MissionData", nth("MissionData", "Complete", 24) + 5, nth("MissionData", "Complete", 29) + 5, 'x'),
         rowsFrom(24, 57)},
        {"TimeBuffs", "buffs",
         filled("TimeBuffs", buffs.find(R"("Multi":12)") + 10, buffs.rfind(R"("duration":2)") + 13, '0'),
         rowsFrom(1, 5)},
        // Zeros, as a disk leaves them, over two separators, and over one where a byte is left.
        {"MissionData", "missions",
         filled("MissionData", nth("MissionData", "Complete", 5) + 5, nth("MissionData", "Complete", 7) + 5, '\0'),
         rowsFrom(5, 57)},
        {"TimeBuffs", "buffs",
         damaged(buffs, R"(},{"StrID":"CashX2")", 0, std::string("\0\09\"StrID\":\"CashX2\"", 19)), rowsFrom(1, 5)},
        // In another writer's spacing, a bracket that became a space, and a space that became a bracket.
        {"TimeBuffs", "buffs", damaged(spaced(buffs, false), R"({ "StrID")", 3, "\t \"StrID\""), rowsFrom(2, 5)},
        {"TimeBuffs", "buffs", damaged(spaced(buffs, false), R"(, "mlevel")", 2, R"(,{"mlevel")"), rowsFrom(2, 5)},
        // A run that turns the brackets between two rows into a name: JSON still, with each member twice.
        {"LevelData", "vehicles", damaged(vehicles, R"(},{"_inde)", 0, R"(,"zzzzzzz)"), {0, 1}},
        {"TimeBuffs", "buffs", damaged(texts.at("TimeBuffs"), R"(},{"StrI)", 0, R"(,"zzzzzzz)"), {0, 1, 2, 3, 4, 5}},
        // A run from a member of one row to one of the next, with no brackets left.
        {"LevelData", "vehicles", run, {4, 5}},
        {"LevelData", "vehicles", split, {5, 6}},
        // A row of a list read by position that has lost its only member, which a stretch read again can make of the
        // bytes that it joins: the rows after it are no longer counted.
        {"MissionData", "missions", damaged(texts.at("MissionData"), R"("Complete")", 2, R"("C""plete")"),
         rowsFrom(2, 57)},
    };
    const Json sound = startWith("UserData", texts.at("UserData"));
    ASSERT_EQ(sound["vehicles"][5][0], 7);
    ASSERT_EQ(sound["vehicles"][6][1], false);
    ASSERT_EQ(sound["buffs"][1][0], "CashX8");
    ASSERT_EQ(sound["missions"][1], true);
    for (const auto& [key, list, text, lost] : cases) {
        SCOPED_TRACE(text);
        const Json kept = startWith(key, text);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(key + ".damaged")));
        const Json fresh = startWith(key, key == "MissionData" ? "[]" : "[{},{},{},{},{},{},{},{},{},{},{},{}]");
        log.takeProblems();
        for (std::size_t row = 0; row < sound[list].size(); ++row) {
            const Json& value = kept[list][row];
            if (std::ranges::find(lost, row) == lost.end()) {
                EXPECT_EQ(value, sound[list][row]) << list << " " << row;
                continue;
            }
            // Each member as saved, or as a new player's.
            const Json fields = value.isArray() ? value : Json::array({value});
            for (std::size_t field = 0; field < fields.size(); ++field) {
                const auto of = [&](const Json& start) { return start.isArray() ? start[field] : start; };
                EXPECT_TRUE(fields[field] == of(sound[list][row]) || fields[field] == of(fresh[list][row]))
                    << list << " " << row << value.dump();
            }
        }
    }
}

TEST_F(DamagedRuns, ATextInAnySpacingKeepsAllThatTheParserReadAndFindsTheRestByName) {
    const Json sound = startWith("UserData", texts.at("UserData"));
    ASSERT_EQ(sound["level"], 22);
    for (const bool indent : {false, true}) {
        const std::string text = spaced(texts.at("UserData"), indent);
        ASSERT_EQ(Json::parse(text), Json::parse(texts.at("UserData")));
        // JSON still, and no longer JSON.
        for (const auto& [from, to] :
             {std::pair{"jachievement", "jachievemenX"}, {R"("noBuyGift")", R"(xnoBuyGift")"}}) {
            SCOPED_TRACE(damaged(text, from, 0, to));
            EXPECT_EQ(startWith("UserData", damaged(text, from, 0, to)), sound);
            EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("UserData.damaged")));
        }
    }
}

TEST_F(DamagedRuns, ALostLevelIsWorkedOutFromTheVehiclesAndTheRestOfTheRecordIsAsRead) {
    const Json sound = startWith("UserData", texts.at("UserData"));
    const std::string& text = texts.at("UserData");
    // The requirement says which level it is, of those that the vehicles allow.
    EXPECT_EQ(startWith("UserData", damaged(text, "_currentLevel\"", 0, "_currentLevXl\"")), sound);
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("UserData.damaged")));

    const std::string both = damaged(damaged(text, "_currentLevel\"", 0, "_currentLevXl\""), "_currentLevelMaxExp", 0,
                                     "_currentLevelMaxExX");
    Prefs::setString("UserData", both);
    EXPECT_TRUE(std::exchange(prefs, nullptr)->commit());
    start();
    int level = 1;
    for (const OptionData& row : Data::_ballOptionData)
        level = row.IsUpgrades ? std::max(level, Data::levelModelists[row._indexID]) : level;
    ASSERT_GT(level, 1);
    BigInt requirement = 1;
    for (int reached = 2; reached <= level; ++reached)
        requirement = Data::levelRequirement(reached, requirement);
    EXPECT_EQ(Data::_currentLevel(), level);
    EXPECT_EQ(Data::_currentLevelMaxExp, requirement);
    EXPECT_EQ(Data::_currentMoney.toString(), sound["money"].asString());
    EXPECT_EQ(Data::_totalStarCount(), sound["stars"].asInt());
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("UserData.damaged")));
}

TEST_F(DamagedRuns, TheNameSearchTakesTimeInStepWithTheText) {
    const std::string row = R"({"_indexID":1,"_mlebelPrice":"2","_mlebelBtntext":"3","_mPromotionLevel":4,)"
                            R"("isNeedGery":false,"isLock":false,"isUpgrades":true},)";
    std::string damagedRow = row;
    for (std::size_t at = 0; (at = damagedRow.find("\":", at)) != std::string::npos; ++at)
        damagedRow[at - 1] = 'X';
    const Json written = *Json::parse(texts.at("LevelData"));
    const auto secondsToRead = [&](const std::string& first, const std::string& second) {
        std::string text = "x";
        while (text.size() < 1000000)
            text += first + second;
        Prefs::setString("LevelData", text);
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_FALSE(SavedText::read("LevelData", written)->whole());
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
        log.takeProblems();
        return taken.count();
    };
    const double plain = secondsToRead(row, row), alternating = secondsToRead(row, damagedRow);
    EXPECT_LT(alternating, 2 * plain + 0.1) << plain << " s for exact names";
}

} // namespace
} // namespace scrapline
