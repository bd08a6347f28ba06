#include "data/GameDataUtils.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Sprite.h"
#include "simulation/MapRoot.h"
#include "tests/data/FaultyDisk.h"
#include "tests/support/GameTest.h"
#include "tests/support/ServicesTest.h"
#include "tools/playtest/Shortcuts.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace scrapline {
namespace {

using Data = GameDataUtils;
using Texts = std::map<std::string, std::string>;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* stateKeys[] = {"UserData",    "LevelData",         "PartsUserdData",  "TimeBuffs",
                                     "MissionData", "shopPurchaseState", "AchievementsData"};

/// No two numbers are the same, so that two members that share a field show.
constexpr std::string_view playerRecord =
    R"({"noBuyGift":true,"shopGiftColdTime":-5000000000,"_currentMoney":"123456789012345678901234567890",)"
    R"("_collectMoney":"11","_currentExp":"12","_currentLevel":5,"_currentLevelMaxExp":"1234567890",)"
    R"("_currentDiamond":13.5,"_totalStarCount":14,"FastCashCD":15,"isHasGuidedScore":true,"isGuidedScoreClose":16,)"
    R"("CountTimeToColdDownTime":17,"randomFreetime":18,"hasGoneGift":false,"giftID":2,"giftDateTime":"a \"day\", {",)"
    R"("levelUpCD":300,"FirstUseBuff":false,"FirstUseEvent":true,"FirstUseTruck":false,"FirstUseDash":true,)"
    R"("DailyCheckInIndex":3,"DailyCheckDay":4,"TimeInApp":"19","WachADSNum":20,"CurshedNum":"21","LifeTimeCash":"22",)"
    R"("UpgradesCount":23.5,"TapSpeedUpCount":24.5,"TapCarCount":25.5,"TruckCollectCount":26.5,"TotalSkipSecond":0.1,)"
    R"("ShockActive":false,"FreeDiamondCD":27,"subscribedCount":1,"currentDayStr":"2026_3_1",)"
    R"("isCanRewardDayDiamond_VIP":true,"jachievement":{"_CurshedNum":"31","_TapAndBreak":"32","_GatherIncome":"33",)"
    R"("_LifeTimeCash":"34","_TimeInApp":"35","_BoostTime":"36"}})";

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t place = text.find(from);
    EXPECT_NE(place, std::string::npos) << from;
    return place == std::string::npos ? text : text.replace(place, from.size(), to);
}

/// The same shape with another value in every member.
Json withEveryValue(const Json& json, const Json& value) {
    Json changed = json.isArray() || json.isObject() ? Json() : value;
    for (const Json& item : json.items())
        changed.push(withEveryValue(item, value));
    for (const auto& [name, member] : json.members())
        changed.set(name, withEveryValue(member, value));
    return changed;
}

class Saves : public ServicesTest {
protected:
    static Texts stored() {
        Texts texts;
        for (const char* key : stateKeys)
            texts[key] = Prefs::getString(key);
        return texts;
    }

    /// Launches on a store that holds these texts, on a day that has already begun.
    void launchWith(const Texts& texts) {
        crash();
        for (const auto& [key, text] : texts)
            Prefs::setString(key, text);
        Prefs::setString("CurrentDay", SDKSupervisorDemo::getCurDayString());
        launch();
    }

    /// A save with progress under every key. Nothing of it is committed.
    Texts saveWithProgress() {
        launchWith({{"UserData", std::string(playerRecord)}});
        for (const auto& [i, level] : {std::pair{0, 48}, {1, 49}, {2, 99}, {3, 199}})
            Data::_ballOptionData[i] = {._indexID = i,
                                        ._mlebelPrice = 700 + i,
                                        ._mlebelBtntext = 800 + i,
                                        ._mPromotionLevel = level,
                                        .isNeedGery = true,
                                        .IsUpgrades = true};
        Data::_PartsOptionData[4]._mPromotionLevel = 3;
        Data::_PartsOptionData[4]._mPartData += 3;
        Data::_PartsOptionData[4]._mlebelBtntext = 900;
        Data::teenthClipPosData._mPartData = Data::_worldPartsDatas[8].DataMax;
        Data::_AllBuffsList[BuffSlot::Permanent] = {.StrID = "CashX8", .Multi = 12, .isPermanent = true};
        Data::_AllBuffsList[BuffSlot::AdvertCash] = {.duration = 1800, .StrID = "CashX2", .Multi = 3, .mlevel = 2};
        Data::_AllBuffsList[BuffSlot::Truck] = {.duration = -40, .mlevel = 5};
        Data::MissionData[1].Complete = Data::MissionData.back().Complete = true;
        Data::shopPurchaseState["Gift"] = false;
        Data::_currentAchievementsDatas[4] = {"TimeInApp", 2, 9, 7200};
        services()._dBManager->SaveData();
        return stored();
    }

    /// Launches on the save with one key's text replaced, and expects that key alone to be reported and set aside.
    void launchDamaged(Texts texts, const std::string& key, const std::string& damaged) {
        texts[key] = damaged;
        launchWith(texts);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(key + ".damaged")));
        EXPECT_EQ(Prefs::getString(key + ".damaged"), damaged);
    }
};

TEST_F(Saves, ANewPlayerStoresTheFirstRowsAndRecordAndNothingMoreUntilTheTutorialEnds) {
    launch();
    const Texts first = stored();
    EXPECT_EQ(
        first.at("UserData"),
        R"({"_currentMoney":"200000","_collectMoney":"0","_currentExp":"0","_currentLevel":1,)"
        R"("_currentLevelMaxExp":"1","_currentDiamond":0.0,"_totalStarCount":0,"CountTimeToColdDownTime":0,)"
        R"("randomFreetime":0,"FastCashCD":0,"IsinGuidance":true,"isHasGuidedScore":false,"isGuidedScoreClose":0,)"
        R"("jachievement":{"_CurshedNum":"0","_TapAndBreak":"0","_GatherIncome":"0","_LifeTimeCash":"0",)"
        R"("_TimeInApp":"0","_BoostTime":"0"}})");
    const CurrentBallData& last = Data::_currentBallDatas.back();
    EXPECT_THAT(
        first.at("LevelData"),
        EndsWith(fmt::format(R"({{"_indexID":11,"_mlebelPrice":"{}","_mlebelBtntext":"{}","_mPromotionLevel":0,)"
                             R"("isNeedGery":false,"isLock":true,"isUpgrades":false}}])",
                             last.WorthBase.toString(), last.CostBase.toString())));
    EXPECT_THAT(first.at("PartsUserdData"),
                testing::ContainsRegex(
                    R"(^\[\{"_indexID":0,"_mStrID":"OutputEfficiency","_munitStr":"%","_mPartData":[0-9.]+,)"
                    R"("_mlebelData":[0-9.]+,"_mlebelBtntext":"[0-9]+","_mPromotionLevel":0,"isNeedGery":true,)"
                    R"("isLock":false,"isUpgrades":true\},)"));
    EXPECT_EQ(Json::parse(first.at("PartsUserdData"))->size(), 10);
    EXPECT_EQ(Data::_PartsOptionData.size(), 7);
    EXPECT_EQ(Data::lvdaiUp._indexID, 7);
    EXPECT_EQ(Data::NormalBallColliderData._indexID, 9);
    EXPECT_EQ(first.at("TimeBuffs") + first.at("MissionData") + first.at("AchievementsData"), "");
    EXPECT_EQ(Data::_achievementsData.at(4)._unitStr, "s");
    EXPECT_TRUE(Data::isFirstShowBanner);
    EXPECT_EQ(Data::subscribedCount, 0);

    Data::_currentMoney = 1;
    relaunch();
    EXPECT_EQ(stored(), first);
    EXPECT_TRUE(Data::IsinGuidance && Data::ShockActive && Data::FirstUseTruck && Data::isCanRewardDayDiamond_VIP);
    EXPECT_EQ(Data::subscribedCount, 5) << "what an absent member reads as";
    EXPECT_FALSE(Data::isFirstShowBanner);

    Data::IsinGuidance = false;
    Data::_currentMoney = 1;
    relaunch();
    EXPECT_FALSE(Data::IsinGuidance);
    EXPECT_EQ(Data::_currentMoney, 1);
}

TEST_F(Saves, AFullSaveHasItsFormatAndSurvivesARestart) {
    const Texts save = saveWithProgress();
    EXPECT_EQ(save.at("UserData"), playerRecord);
    EXPECT_THAT(save.at("TimeBuffs"),
                StartsWith(R"([{"StrID":null,"Multi":0,"duration":0,"isPermanent":false,"mlevel":0},)"
                           R"({"StrID":"CashX8","Multi":12,"duration":0,"isPermanent":true,"mlevel":0},)"));
    EXPECT_THAT(save.at("MissionData"), StartsWith(R"([{"Complete":false},{"Complete":true},)"));
    EXPECT_EQ(save.at("shopPurchaseState"), R"({"Gift":false,"FreeGem":true})");
    EXPECT_THAT(save.at("AchievementsData"), StartsWith(R"({"AchievementsObj":[{"_StrID":"Curshed",)"));
    EXPECT_THAT(save.at("AchievementsData"),
                HasSubstr(R"({"_StrID":"TimeInApp","_mLevel":2,"_reworldNum":9,"_targetNum":"7200"})"));

    relaunch();
    EXPECT_EQ(Data::_currentMoney.toString(), "123456789012345678901234567890");
    EXPECT_EQ(Data::_currentDiamond(), 13.5f);
    EXPECT_EQ(Data::unitlength, 2);
    EXPECT_EQ(Data::_currentBallDatas[1].WorthBase, 701);
    EXPECT_EQ(Data::_currentBallDatas[1].CostBase, 801);
    EXPECT_EQ(Data::_currentPartDatas[4].CostBase, 900);
    EXPECT_EQ(Data::_achievementsData[4]._targetNum, "7200");
    int vehicle = 0;
    for (const std::string look : {"Car1", "Car2_1", "Car3_2", "Car4_3"}) {
        EXPECT_EQ(Data::_currentBallDatas[vehicle]._mspriteBig->name, look);
        EXPECT_EQ(Data::_currentBallDatas[vehicle++]._msprite2->name, look + "_Detail3");
    }
    // What is written now can only have come from the fields that the restart filled.
    relaunch();
    EXPECT_EQ(stored(), save);
}

TEST_F(Saves, AMemberThatAnOlderRecordLacksTakesItsDefault) {
    const Texts save = saveWithProgress();
    const struct {
        const char *member, *absent;
    } members[] = {{"noBuyGift", "false"},
                   {"shopGiftColdTime", "0"},
                   {"_currentExp", R"("0")"},
                   {"_currentLevel", "1"},
                   // That of level 5, where the record stands.
                   {"_currentLevelMaxExp", R"("3426456")"},
                   {"_currentDiamond", "0.0"},
                   {"_totalStarCount", "0"},
                   {"FastCashCD", "0"},
                   {"isHasGuidedScore", "false"},
                   {"isGuidedScoreClose", "0"},
                   {"CountTimeToColdDownTime", "0"},
                   {"randomFreetime", "0"},
                   {"hasGoneGift", "false"},
                   {"giftID", "0"},
                   {"giftDateTime", R"("")"},
                   {"levelUpCD", "0"},
                   {"FirstUseBuff", "true"},
                   {"FirstUseEvent", "true"},
                   {"FirstUseTruck", "true"},
                   {"FirstUseDash", "true"},
                   {"DailyCheckInIndex", "0"},
                   {"DailyCheckDay", "0"},
                   {"TimeInApp", R"("0")"},
                   {"WachADSNum", "0"},
                   {"CurshedNum", R"("0")"},
                   {"LifeTimeCash", R"("0")"},
                   {"UpgradesCount", "0.0"},
                   {"TapSpeedUpCount", "0.0"},
                   {"TapCarCount", "0.0"},
                   {"TruckCollectCount", "0.0"},
                   {"TotalSkipSecond", "0.0"},
                   {"ShockActive", "true"},
                   {"FreeDiamondCD", "0"},
                   {"subscribedCount", "5"},
                   {"currentDayStr", R"("")"},
                   {"isCanRewardDayDiamond_VIP", "true"}};
    for (const auto& [member, absent] : members) {
        SCOPED_TRACE(member);
        Json record = *Json::parse(save.at("UserData"));
        ASSERT_TRUE(record.has(member));
        record.erase(member);
        Texts older = save;
        older["UserData"] = record.dump();
        launchWith(older);
        EXPECT_FALSE(Data::IsinGuidance);
        services()._dBManager->SaveData();
        Json expected = *Json::parse(save.at("UserData"));
        expected.set(member, *Json::parse(absent));
        EXPECT_EQ(Prefs::getString("UserData"), expected.dump());
    }
}

TEST_F(Saves, AMissingRequirementIsTheOnePlayReachesAtTheLevel) {
    const Texts save = saveWithProgress();
    for (const int level : {1, 2, 3, 40}) {
        SCOPED_TRACE(level);
        Data::_currentLevel(1);
        Data::_currentLevelMaxExp = 1;
        for (int reached = 2; reached <= level; ++reached) {
            MapRoot::CaculateLevelUP();
            Data::_currentLevel(reached);
        }
        const BigInt requirement = Data::_currentLevelMaxExp;

        Json record = *Json::parse(save.at("UserData"));
        record.set("_currentLevel", level);
        record.erase("_currentLevelMaxExp");
        Texts older = save;
        older["UserData"] = record.dump();
        launchWith(older);
        EXPECT_EQ(Data::_currentLevelMaxExp, requirement);
        EXPECT_EQ(Data::unitlength, Data::getBigIntegerIndex(requirement));
    }
}

TEST_F(Saves, ShorterListsOfSlotsAndFlagsAreNoDamage) {
    Texts save = saveWithProgress();
    save["TimeBuffs"] = R"([{"StrID":"","duration":0},{"StrID":"CashX4","Multi":4}])";
    save["MissionData"] = R"([{"Complete":true},{}])";
    launchWith(save);
    EXPECT_EQ(Data::_AllBuffsList[BuffSlot::Permanent].Multi, 4);
    EXPECT_EQ(Data::_AllBuffsList[BuffSlot::Truck].mlevel, 0);
    EXPECT_EQ(std::ranges::count(Data::MissionData, true, &MissionData::Complete), 1);
}

TEST_F(Saves, DamageToOneKeyIsReportedOnceSparesTheOthersAndHeals) {
    const Texts save = saveWithProgress();
    for (const auto& [key, text] : save) {
        const Json sound = *Json::parse(text);
        std::vector<std::string> damages = {text.substr(0, text.size() / 2),
                                            "\xff\xfe not JSON",
                                            std::string(100000, '['),
                                            sound.isArray() ? "{}" : "[]",
                                            withEveryValue(sound, Json::array({1})).dump(),
                                            withEveryValue(sound, 1e300).dump(),
                                            withEveryValue(sound, -4e18).dump()};
        // The other three have no member that must be there.
        if (key != "TimeBuffs" && key != "MissionData" && key != "shopPurchaseState")
            damages.push_back(sound.isArray() ? "[{}]" : "{}");
        for (const std::string& damaged : damages) {
            SCOPED_TRACE(key + ": " + damaged.substr(0, 200));
            launchDamaged(save, key, damaged);
            ASSERT_FALSE(Data::IsinGuidance) << "nothing would be saved";
            EXPECT_EQ(Data::_currentBallDatas.size(), 12);
            EXPECT_EQ(Data::_currentPartDatas.size(), 10);
            EXPECT_EQ(Data::_achievementsData.size(), 6);
            services()._dBManager->SaveData();
            Texts healed = stored();
            launchWith(healed);
            EXPECT_THAT(log.takeProblems(), testing::IsEmpty());
            healed[key] = text;
            EXPECT_EQ(healed, save);
        }
    }
}

TEST_F(Saves, ATextCutShortKeepsAllBeforeTheCut) {
    const Texts save = saveWithProgress();
    const auto cutAfter = [&](const std::string& key, std::string_view end) {
        const std::string& text = save.at(key);
        launchDamaged(save, key, text.substr(0, text.find(end) + end.size()));
    };

    cutAfter("UserData", R"("levelUpCD":30)");
    EXPECT_EQ(Data::_currentMoney.toString(), "123456789012345678901234567890");
    EXPECT_EQ(Data::giftDateTime, "a \"day\", {");
    EXPECT_EQ(Data::levelUpCD, 0) << "30 is only the start of 300";
    EXPECT_EQ(Data::subscribedCount, 0);
    cutAfter("UserData", R"("_TapAndBreak":"32")");
    EXPECT_EQ(Data::_achievementBuriedPoint._TapAndBreak, 32);
    cutAfter("UserData", R"("_currentLevel":5,)");
    EXPECT_EQ(Data::_currentLevelMaxExp, 3426456);

    cutAfter("LevelData", R"("_mPromotionLevel":99,)");
    EXPECT_EQ(Data::_ballOptionData[1]._mPromotionLevel, 49);
    EXPECT_EQ(Data::_currentBallDatas[2].WorthBase, 702);
    EXPECT_EQ(SDKSupervisorDemo::CaculateUnluck(), 3);
    EXPECT_TRUE(Data::_ballOptionData[3].isLock);
}

TEST_F(Saves, OneBadMemberIsMendedAndCostsNothingElse) {
    const Texts save = saveWithProgress();
    const struct {
        const char *key, *sound, *damaged, *mended;
    } cases[] = {
        {"UserData", R"("giftID":2)", R"("giftID":99)", R"("giftID":2)"},
        {"UserData", R"("DailyCheckDay":4)", R"("DailyCheckDay":8)", R"("DailyCheckDay":7)"},
        {"UserData", R"("DailyCheckInIndex":3)", R"("DailyCheckInIndex":-1)", R"("DailyCheckInIndex":0)"},
        {"UserData", R"("1234567890")", R"("0")", R"("3426456")"},
        {"UserData", R"("_currentExp":"12")", R"("_currentExp":"1e9")", R"("_currentExp":"0")"},
        {"UserData", R"("_currentExp":"12")", R"("_currentExp":12)", R"("_currentExp":"12")"},
        {"UserData", "13.5", "1e999", "0.0"},
        {"UserData", R"("ShockActive":false)", R"("ShockActive":fals)", R"("ShockActive":true)"},
        {"LevelData", R"("_indexID":2,)", R"("_indexID":70,)", R"("_indexID":2,)"},
        {"LevelData", R"("_indexID":2,)", R"("_indexID":0,)", R"("_indexID":2,)"},
        {"LevelData", "[", "[7,", "["},
        {"LevelData", "]", R"(,{"_indexID":12}])", "]"},
        {"PartsUserdData", R"("Gravity")", R"("Levity")", R"("Gravity")"},
        {"TimeBuffs", R"("mlevel":2)", R"("mlevel":5)", R"("mlevel":4)"},
        {"TimeBuffs", R"("mlevel":5)", R"("mlevel":6)", R"("mlevel":5)"},
        {"TimeBuffs", "]", ",{}]", "]"},
        {"AchievementsData", R"("_mLevel":0)", R"("_mLevel":-3)", R"("_mLevel":0)"},
        {"AchievementsData", R"("TimeInApp")", R"("Unknown")", R"("TimeInApp")"},
    };
    for (const auto& [key, sound, damaged, mended] : cases) {
        SCOPED_TRACE(damaged);
        launchDamaged(save, key, replaced(save.at(key), sound, damaged));
        services()._dBManager->SaveData();
        EXPECT_EQ(Prefs::getString(key), replaced(save.at(key), sound, mended));
    }

    launchDamaged(save, "PartsUserdData", withEveryValue(*Json::parse(save.at("PartsUserdData")), 500000).dump());
    EXPECT_EQ(Data::_currentPartDatas[4]._mPartData, Data::_worldPartsDatas[4].DataMax);
    launchDamaged(save, "AchievementsData", replaced(save.at("AchievementsData"), R"("7200")", R"("")"));
    EXPECT_EQ(Data::_achievementsData[4]._targetNum, Data::_worldAchievementsDatas["TimeInApp"].TargetNum[2]);
}

TEST_F(Saves, ALostRecordRepeatsTheTutorialForAPlayerWithoutProgress) {
    launchDamaged({}, "UserData", "{\"_curr");
    EXPECT_TRUE(Data::IsinGuidance);
    EXPECT_EQ(Data::_currentMoney, 200000);
}

/// Key and value by row number.
using Rows = std::map<std::int64_t, std::pair<std::string, std::string>>;

/// The rows of a save that SQLite reads, each by its number, past checks of the schema and of the file's length, and
/// without the game's store; of all, when `numbers` is empty.
Rows rowsOf(const std::string& file, const Rows& numbers = {}) {
    Rows rows;
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(database, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* row = nullptr;
    const std::string condition = numbers.empty() ? "" : " WHERE rowid = ?";
    sqlite3_prepare_v2(database, ("SELECT rowid, key, value FROM prefs" + condition).c_str(), -1, &row, nullptr);
    const auto text = [&](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return std::string(bytes ? bytes : "", sqlite3_column_bytes(row, column));
    };
    const auto readAll = [&] {
        while (sqlite3_step(row) == SQLITE_ROW)
            rows[sqlite3_column_int64(row, 0)] = {text(1), text(2)};
    };
    if (numbers.empty())
        readAll();
    for (const auto& [number, ignored] : numbers) {
        sqlite3_reset(row);
        sqlite3_bind_int64(row, 1, number);
        readAll();
    }
    sqlite3_finalize(row);
    sqlite3_close(database);
    return rows;
}

bool holdsThePlayer(const Rows& rows) {
    return std::ranges::any_of(rows, [](const auto& row) { return row.second.first == "UserData"; });
}

constexpr std::size_t pageSize = 4096;

class DamagedGame : public GameTest {
protected:
    /// A real save of several pages, whose rows were rewritten by pauses behind the ones that stay.
    void storeAGame() {
        startStored([] {
            ownVehicles(3);
            raiseAllPartsToCap();
        });
        game->away(60);
        game->away(60);
        level = Data::_currentLevel();
        game->quit();
        game.reset();
        sound = *readFile(folder.path() + "/save.db");
        all = rowsOf(folder.path() + "/save.db");
        ASSERT_GE(sound.size() / pageSize, 5U);
        ASSERT_TRUE(holdsThePlayer(all));
    }

    /// Each row that SQLite reads of the damaged file is in the store of that folder, opened as the game does.
    void expectEveryReadableRow(const std::string& storeFolder, const Rows& readable) {
        std::string error;
        const auto prefs = Prefs::open(storeFolder, error);
        ASSERT_TRUE(prefs) << error;
        for (const auto& [number, row] : readable)
            EXPECT_EQ(Prefs::getString(row.first), row.second) << row.first;
    }

    /// Writes the save to that file with a table page damaged whose loss costs some rows and leaves the player.
    /// Returns the damaged save and the rows that can be read of it.
    std::pair<std::string, Rows> damageATablePage(const std::string& file) const {
        for (std::size_t page = 1; page < sound.size() / pageSize; ++page) {
            const std::string damaged = std::string(sound).replace(page * pageSize, pageSize, pageSize, '\0');
            writeFile(file, damaged);
            if (Rows rows = rowsOf(file, all); rows.size() < all.size() && holdsThePlayer(rows))
                return {damaged, std::move(rows)};
        }
        return {};
    }

    std::string sound;
    Rows all;
    int level = 0;
};

TEST_F(DamagedGame, AnyDamageCostsOnlyTheRowsThatCannotBeRead) {
    storeAGame();
    const std::size_t pages = sound.size() / pageSize;
    const int indexPage = [&] {
        sqlite3* database = nullptr;
        sqlite3_open_v2((folder.path() + "/save.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'", -1,
                           &query, nullptr);
        const int page = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
        sqlite3_finalize(query);
        sqlite3_close(database);
        return page;
    }();
    ASSERT_GT(indexPage, 1);

    std::vector<std::pair<std::string, std::string>> cases;
    const auto filled = [&](std::string bytes, std::size_t page, char fill) {
        return bytes.replace(page * pageSize, pageSize, pageSize, fill);
    };
    std::uint32_t noise = 1;
    for (std::size_t page = 0; page < pages; ++page) {
        cases.emplace_back(fmt::format("page {} unreadable", page + 1), filled(sound, page, '\xff'));
        cases.emplace_back(fmt::format("page {} zeroed", page + 1), filled(sound, page, '\0'));
        std::string scrambled = sound;
        for (std::size_t place = page * pageSize; place < (page + 1) * pageSize; ++place)
            scrambled[place] = static_cast<char>((noise = noise * 1664525 + 1013904223) >> 24);
        cases.emplace_back(fmt::format("page {} scrambled", page + 1), std::move(scrambled));
        if (page + 1 != static_cast<std::size_t>(indexPage) && page > 0)
            cases.emplace_back(fmt::format("the key index and page {}", page + 1),
                               filled(filled(sound, indexPage - 1, '\0'), page, '\xff'));
        if (page > 0)
            cases.emplace_back(fmt::format("cut after page {}", page), sound.substr(0, page * pageSize));
        cases.emplace_back(fmt::format("cut inside page {}", page + 1), sound.substr(0, page * pageSize + 1000));
    }
    for (const auto& [name, offset, length] : {std::tuple{"the name of the format", 0, 16},
                                               {"the page size", 16, 2},
                                               {"the versions", 18, 2},
                                               {"the reserved bytes", 20, 1},
                                               {"the change counter", 24, 4},
                                               {"the length in pages", 28, 4},
                                               {"the free list", 32, 8},
                                               {"the schema cookie", 40, 4},
                                               {"the schema format", 44, 4},
                                               {"the text encoding", 56, 4},
                                               {"the valid-for number", 92, 4}})
        cases.emplace_back(fmt::format("header: {}", name), std::string(sound).replace(offset, length, length, '\x7f'));
    cases.emplace_back("no database at all", "a letter to a friend, and no database");

    std::size_t readableRows = 0, keptRows = 0, withThePlayer = 0;
    int pagesWithRowsReadPastThem = 0;
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        const TempFolder damagedFolder;
        ASSERT_TRUE(writeFile(damagedFolder.path() + "/save.db", damaged));
        const Rows readable = rowsOf(damagedFolder.path() + "/save.db", all);
        const auto firstLost =
            std::ranges::find_if(all, [&](const auto& row) { return !readable.contains(row.first); });
        pagesWithRowsReadPastThem += firstLost != all.end() && readable.upper_bound(firstLost->first) != readable.end();
        readableRows += readable.size();

        std::string error;
        auto prefs = Prefs::open(damagedFolder.path(), error);
        ASSERT_TRUE(prefs) << error;
        for (const auto& [number, row] : readable) {
            keptRows += Prefs::getString(row.first) == row.second;
            EXPECT_EQ(Prefs::getString(row.first), row.second) << row.first;
        }
        prefs.reset();
        log.takeProblems();
        // The damaged file is kept as it was, beside a new one that the next start reads without a word.
        if (const std::optional<std::string> kept = readFile(damagedFolder.path() + "/save.db.damaged")) {
            EXPECT_EQ(*kept, damaged);
        }
        expectEveryReadableRow(damagedFolder.path(), readable);
        EXPECT_THAT(log.takeProblems(), testing::IsEmpty());

        if (holdsThePlayer(readable)) {
            ++withThePlayer;
            options.dataFolder = damagedFolder.path();
            start();
            log.takeProblems();
            EXPECT_FALSE(Data::IsinGuidance);
            EXPECT_EQ(Data::_currentLevel(), level);
            game.reset();
        }
    }
    EXPECT_GT(pagesWithRowsReadPastThem, 0) << "no damage left rows readable behind those it cost";
    EXPECT_EQ(keptRows, readableRows);
    std::cout << fmt::format("{} kinds of damage to a save of {} pages and {} rows: {} rows could be read by their "
                             "numbers and {} were kept; {} started the stored player\n",
                             cases.size(), pages, all.size(), readableRows, keptRows, withThePlayer);
}

TEST_F(DamagedGame, AYearOfSavesIsReadPastItsDamageToo) {
    storeAGame();
    // Each save writes the keys it changed as new rows at the end of the table. A year of a hundred pauses a day:
    const TempFolder yearFolder;
    const std::string file = yearFolder.path() + "/save.db";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "PRAGMA synchronous = OFF; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &write, nullptr);
    const auto store = [&](const std::pair<std::string, std::string>& row) {
        sqlite3_bind_text(write, 1, row.first.data(), static_cast<int>(row.first.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 2, row.second.data(), static_cast<int>(row.second.size()), SQLITE_STATIC);
        sqlite3_step(write);
        sqlite3_reset(write);
    };
    for (const auto& [number, row] : all)
        store(row);
    // The money and the time at every save, the purchases and missions at every tenth, the day at every hundredth.
    const std::map<std::string, int> every{{"UserData", 1},           {"GatherImdex", 1},     {"TimeBuffs", 1},
                                           {"LevelData", 10},         {"PartsUserdData", 10}, {"MissionData", 10},
                                           {"AchievementsData", 100}, {"CurrentDay", 100}};
    for (int save = 1; save <= 36500; ++save)
        for (const auto& [number, row] : all)
            if (const auto period = every.find(row.first); period != every.end() && save % period->second == 0)
                store(row);
    sqlite3_finalize(write);
    sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    const std::string year = *readFile(file);
    const Rows rows = rowsOf(file);
    ASSERT_EQ(rows.size(), all.size());
    ASSERT_GT(rows.rbegin()->first, 100000);

    // The key index is damaged, and so is each other page in turn.
    for (std::size_t page = 1; page < year.size() / pageSize; ++page) {
        SCOPED_TRACE(fmt::format("page {} of {}", page + 1, year.size() / pageSize));
        std::string damaged = year;
        for (const std::size_t lost : {std::size_t{2}, page})
            damaged.replace(lost * pageSize, pageSize, pageSize, '\0');
        const TempFolder damagedFolder;
        writeFile(damagedFolder.path() + "/save.db", damaged);
        expectEveryReadableRow(damagedFolder.path(), rowsOf(damagedFolder.path() + "/save.db", rows));
    }
    log.takeProblems();
}

TEST_F(DamagedGame, ARepairStoppedAtAnyStepLosesNoRowThatCanBeRead) {
    storeAGame();
    const TempFolder damagedFolder;
    const std::string file = damagedFolder.path() + "/save.db";
    const auto [damaged, readable] = damageATablePage(file);
    ASSERT_FALSE(readable.empty());

    FaultyDisk disk;
    // Then the next start, with room on the disk: every readable row is there, the damaged file is kept once, as it
    // was, and nothing of the repair is left over.
    const auto expectRepaired = [&] {
        expectEveryReadableRow(damagedFolder.path(), readable);
        EXPECT_EQ(readFile(file + ".damaged"), damaged);
        EXPECT_FALSE(readFile(file + ".damaged-2"));
        EXPECT_FALSE(readFile(file + ".repair"));
        log.takeProblems();
        EXPECT_EQ(rowsOf(file).size(), readable.size());
    };
    const auto clear = [&] {
        for (const char* name : {"", ".damaged", ".damaged-journal", ".repair", ".repair-journal"})
            std::filesystem::remove(file + name);
        writeFile(file, damaged);
    };

    int kills = 0;
    for (bool killed = true; killed; ++kills) {
        SCOPED_TRACE(fmt::format("killed at operation {}", kills));
        clear();
        killed = disk.killedAt(kills, [&] {
            std::string error;
            Prefs::open(damagedFolder.path(), error);
        });
        expectRepaired();
    }

    int fullDisks = 0;
    for (bool failed = true; failed; ++fullDisks) {
        SCOPED_TRACE(fmt::format("disk full from operation {}", fullDisks));
        clear();
        disk.fullFrom(disk.operations() + fullDisks);
        std::string error;
        auto prefs = Prefs::open(damagedFolder.path(), error);
        ASSERT_TRUE(prefs) << error;
        for (const auto& [number, row] : readable)
            EXPECT_EQ(Prefs::getString(row.first), row.second) << row.first;
        const std::vector<std::string> problems = log.takeProblems();
        ASSERT_THAT(problems, testing::SizeIs(1));
        failed = problems[0].find("cannot be replaced yet") != std::string::npos;
        disk.spaceAgain();
        if (failed) {
            EXPECT_EQ(readFile(file), damaged);
            // Either the game's next pause or its next start repairs it.
            if (fullDisks % 2 == 0) {
                EXPECT_TRUE(prefs->commit());
            }
        }
        prefs.reset();
        expectRepaired();
    }
    std::cout << fmt::format("killed at {} moments of a repair, and the disk full from {} of them\n", kills - 1,
                             fullDisks - 1);
    EXPECT_GT(kills, 20);
    EXPECT_GT(fullDisks, 5);
}

TEST_F(DamagedGame, PlaysOnWithEveryKeyDamagedAndSavesASoundState) {
    // The last is absurd for most members and just acceptable for the rest.
    for (const Json& value : {Json("x"), Json(-1), Json(999999)}) {
        SCOPED_TRACE(value.dump());
        const TempFolder store;
        options.dataFolder = store.path();
        startStored([] { Data::_currentLevel(3); });
        game.reset();
        std::string error;
        auto prefs = Prefs::open(store.path(), error);
        for (const char* key : stateKeys)
            Prefs::setString(key, withEveryValue(*Json::parse(Prefs::getString(key)), value).dump());
        Prefs::setString("GatherImdex", "99999999999999999999");
        ASSERT_TRUE(std::exchange(prefs, nullptr)->commit());

        start();
        game->wait(3);
        EXPECT_THAT(log.takeProblems(), testing::AllOf(testing::SizeIs(8), testing::Each(HasSubstr(".damaged"))));
        game->away(60);
        game->wait(1);
        restart();
        EXPECT_THAT(log.takeProblems(), testing::IsEmpty());
        game.reset();
    }
}

TEST_F(DamagedGame, AnUnreadablePriceOrWorthIsThatOfTheRowsLevel) {
    startStored([] {
        factoryMap().UpgradeCarRangeLevel(39);
        raisePart(1, 5);
    });
    game.reset();
    std::string error;
    auto prefs = Prefs::open(folder.path(), error);
    const Texts sound{{"LevelData", Prefs::getString("LevelData")},
                      {"PartsUserdData", Prefs::getString("PartsUserdData")}};
    prefs.reset();
    const auto soundRow = [&](const std::string& key, int row) { return Json::parse(sound.at(key))->items()[row]; };
    ASSERT_EQ(soundRow("LevelData", 0)["_mPromotionLevel"], 40);
    ASSERT_EQ(soundRow("PartsUserdData", 1)["_mPromotionLevel"], 5);

    const struct {
        std::string key, member;
        int row;
        std::optional<Json> damaged;
    } cases[] = {{"LevelData", "_mlebelBtntext", 0, Json("12a")},
                 {"LevelData", "_mlebelBtntext", 0, Json(-5)},
                 {"LevelData", "_mlebelPrice", 0, Json("")},
                 {"LevelData", "_mlebelPrice", 0, std::nullopt},
                 {"PartsUserdData", "_mlebelBtntext", 1, Json("0")}};
    for (const auto& [key, member, row, damaged] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", member, damaged ? damaged->dump() : "absent"));
        const Json soundRows = *Json::parse(sound.at(key));
        Json rows = Json::array();
        for (Json record : soundRows.items()) {
            if (std::ssize(rows.items()) == row)
                damaged ? void(record.set(member, *damaged)) : record.erase(member);
            rows.push(std::move(record));
        }
        prefs = Prefs::open(folder.path(), error);
        Prefs::setString(key, rows.dump());
        ASSERT_TRUE(std::exchange(prefs, nullptr)->commit());

        start();
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(key + ".damaged")));
        // What the next purchase costs, and what a car of it is worth.
        const bool vehicle = key == "LevelData";
        const BigInt& cost = vehicle ? Data::_currentBallDatas[row].CostBase : Data::_currentPartDatas[row].CostBase;
        EXPECT_EQ(cost.toString(), soundRow(key, row)["_mlebelBtntext"].asString());
        if (vehicle) {
            EXPECT_EQ(Data::_currentBallDatas[row].WorthBase.toString(), soundRow(key, row)["_mlebelPrice"].asString());
        }
        game->quit();
        game.reset();
        prefs = Prefs::open(folder.path(), error);
        EXPECT_EQ(Prefs::getString(key), sound.at(key));
        prefs.reset();
    }
}

TEST_F(DamagedGame, AStoreLeftEmptyBesideAKeptSaveTakesItsRowsBack) {
    storeAGame();
    // As a repair that was cut short once left it: an empty file, or a table made that the rows did not fit into.
    for (const bool withTable : {false, true}) {
        SCOPED_TRACE(withTable ? "an empty table" : "an empty file");
        const TempFolder damagedFolder;
        const std::string file = damagedFolder.path() + "/save.db";
        const auto [damaged, readable] = damageATablePage(file);
        ASSERT_FALSE(readable.empty());
        writeFile(file, "");
        if (withTable) {
            std::string error;
            Prefs::open(damagedFolder.path(), error);
        }
        // The last one kept is read.
        writeFile(file + ".damaged", "a letter to a friend, and no database");
        writeFile(file + ".damaged-2", damaged);

        expectEveryReadableRow(damagedFolder.path(), readable);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("holds nothing")));
        EXPECT_EQ(readFile(file + ".damaged-2"), damaged);
        EXPECT_FALSE(readFile(file + ".damaged-3"));
        options.dataFolder = damagedFolder.path();
        start();
        EXPECT_FALSE(Data::IsinGuidance);
        EXPECT_EQ(Data::_currentLevel(), level);
        game.reset();
    }
}

} // namespace
} // namespace scrapline
