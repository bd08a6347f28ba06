/*
 * Builds a stored game whose values can be told apart and shows what a start makes of it when one
 * stored text is replaced. SetUp plays and quits a game, reopens its store and copies the texts by
 * key. startWith swaps one text, starts a game on it, gathers the loaded state into one Json and
 * puts the text back. Test and game take turns with the store, so prefs is null while startWith
 * has a game running.
 */
#include "tests/data/StoredTexts.h"

#include "data/GameDataUtils.h"
#include "tools/playtest/Shortcuts.h"

#include <gtest/gtest.h>

#include <utility>

namespace scrapline {

using Data = GameDataUtils;

void StoredTexts::SetUp() {
    startStored([] {
        ownVehicles(6);
        raisePart(1, 5);
        // Rows, slots and flags that differ from their neighbours, so that one read in the place of another shows.
        Data::_ballOptionData[5]._mPromotionLevel = 7;
        // Each assignment replaces the whole entry, so fields not named go back to their defaults.
        // For Permanent, StrID says 8 while Multi is 12, so a multiplier derived from the name
        // would show.
        Data::_AllBuffsList[BuffSlot::RandomEvent] = {.duration = 20000, .StrID = "4Multi", .Multi = 4};
        Data::_AllBuffsList[BuffSlot::Permanent] = {.StrID = "CashX8", .Multi = 12, .isPermanent = true};
        Data::_AllBuffsList[BuffSlot::AdvertCash] = {.duration = 30000, .StrID = "CashX2", .Multi = 3, .mlevel = 2};
        Data::_AllBuffsList[BuffSlot::Truck] = {.duration = 25000, .mlevel = 3};
        for (std::size_t i = 0; i < Data::MissionData.size(); ++i)
            Data::MissionData[i].Complete = i % 3 == 1;
        Data::CurshedNum = 2101;
        Data::LifeTimeCash = 2202;
        Data::_achievementBuriedPoint = {3101, 3202, 3303, 3404, 3505, 3606};
    });
    game->away(600);
    game->wait(2);
    game->quit();
    game.reset();
    openStore();
    // startWith looks its key up in this map with at(), which throws for a key outside the list.
    for (const char* key : {"UserData", "LevelData", "PartsUserdData", "TimeBuffs", "MissionData", "shopPurchaseState",
                            "AchievementsData"})
        texts[key] = Prefs::getString(key);
}

void StoredTexts::openStore() {
    std::string error;
    prefs = Prefs::open(folder.path(), error);
    ASSERT_TRUE(prefs) << error;
}

Json StoredTexts::startWith(const std::string& key, const std::string& text) {
    Prefs::setString(key, text);
    // The exchange empties prefs, and the temporary pointer dies with this statement, so the Prefs
    // object is gone before start() runs.
    EXPECT_TRUE(std::exchange(prefs, nullptr)->commit());
    start();
    Json vehicles = Json::array();
    for (const OptionData& row : Data::_ballOptionData)
        vehicles.push(Json::array({row._mPromotionLevel, row.IsUpgrades, row.isLock, row._mlebelBtntext.toString()}));
    Json buffs = Json::array(), missions = Json::array();
    for (const BaseBuff& buff : Data::_AllBuffsList)
        buffs.push(Json::array({buff.StrID, buff.Multi, buff.duration, buff.isPermanent, buff.mlevel}));
    for (const MissionData& mission : Data::MissionData)
        missions.push(mission.Complete);
    const AchievementBuriedPoint& counted = Data::_achievementBuriedPoint;
    Json counters = Json::array();
    for (const BigInt* counter : {&counted._CurshedNum, &counted._TapAndBreak, &counted._GatherIncome,
                                  &counted._LifeTimeCash, &counted._TimeInApp, &counted._BoostTime})
        counters.push(counter->toString());
    Json player = Json::object({{"level", Data::_currentLevel()},
                                {"requirement", Data::_currentLevelMaxExp.toString()},
                                {"money", Data::_currentMoney.toString()},
                                {"experience", Data::_currentExp.toString()},
                                {"stars", Data::_totalStarCount()},
                                {"free buffs", Data::subscribedCount},
                                {"check-in diamonds", Data::isCanRewardDayDiamond_VIP},
                                {"gift offered", Data::shopPurchaseState["Gift"]},
                                {"crushed", Data::CurshedNum.toString()},
                                {"lifetime cash", Data::LifeTimeCash.toString()},
                                {"counters", std::move(counters)},
                                {"vehicles", std::move(vehicles)},
                                {"buffs", std::move(buffs)},
                                {"missions", std::move(missions)}});
    keptAsDamaged = Prefs::getString(key + ".damaged");
    game.reset();
    openStore();
    // This is only set, not committed; the commit in the next call comes after that call's own
    // replacement.
    Prefs::setString(key, texts.at(key));
    return player;
}

// nth counts from zero, and the search resumes one character after the last hit, so matches may
// overlap. For example, "1" with nth 1 in [1,1] hits index 3, and replacing it by "2" gives [1,2].
// Without such a match the test fails and the text comes back unchanged.
std::string damaged(std::string text, std::string_view from, int nth, std::string_view to) {
    std::size_t at = text.find(from);
    for (int i = 0; i < nth && at != std::string::npos; ++i)
        at = text.find(from, at + 1);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Adds whitespace outside quoted strings only. Without indent, {"a":[1,2]} becomes { "a": [ 1,
// 2]}. With indent, commas and opening brackets are followed by a line break and two spaces,
// closing brackets get a line break before them, and a colon still gets one space.
std::string spaced(const std::string& text, bool indent) {
    std::string wide;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        quoted = c == '"' && (i == 0 || text[i - 1] != '\\') ? !quoted : quoted;
        const bool opens = !quoted && (c == '{' || c == '[');
        if (indent && !quoted && (c == '}' || c == ']'))
            wide += "\n";
        wide += c;
        if (!quoted && (c == ',' || c == ':' || opens))
            wide += indent && c != ':' ? "\n  " : " ";
    }
    return wide;
}

} // namespace scrapline
