/*
 * Checks how the game's state goes to the stored JSON texts and back, and what a launch makes of
 * texts that are old, cut short or wrong. Saves starts the services on texts put straight into
 * Prefs, lets SaveData write the state again, and compares the result with the sound save.
 * DamagedTexts does the same with a whole game and a store on disk, which has to be closed before
 * the other side opens it. The state sits in static fields of GameDataUtils, so a value to be
 * compared after a launch must be copied before it. SaveData stores nothing during the tutorial,
 * which is why several tests first check that it is over.
 */
#include "data/GameDataUtils.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Sprite.h"
#include "simulation/MapRoot.h"
#include "tests/support/GameTest.h"
#include "tests/support/ServicesTest.h"
#include "tools/playtest/Shortcuts.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>

#include <algorithm>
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

// The keys that hold the state as JSON. The tests walk this list, and the count of reports in the
// test of a whole game rests on its seven entries.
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

// Changes the first place only. A text that is not found fails the test and comes back unchanged,
// so a case with a misspelled pattern cannot pass unnoticed.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t place = text.find(from);
    EXPECT_NE(place, std::string::npos) << from;
    return place == std::string::npos ? text : text.replace(place, from.size(), to);
}

/// The same shape with another value in every member.
Json withEveryValue(const Json& json, const Json& value) {
    // A plain value is replaced at once. A list or an object starts blank and is rebuilt by the
    // loops below: {"a":[1,2]} with 7 becomes {"a":[7,7]}. The new value may itself be a list, as
    // it is not walked again.
    Json changed = json.isArray() || json.isObject() ? Json() : value;
    for (const Json& item : json.items())
        changed.push(withEveryValue(item, value));
    for (const auto& [name, member] : json.members())
        changed.set(name, withEveryValue(member, value));
    return changed;
}

// Fixture for launches on hand-made texts. A test usually takes saveWithProgress as its sound
// save, changes a copy, launches on it, and compares what is stored afterwards.
class Saves : public ServicesTest {
protected:
    // Has an entry for each state key even if nothing is stored under it, so two results can be
    // compared as a whole.
    static Texts stored() {
        Texts texts;
        for (const char* key : stateKeys)
            texts[key] = Prefs::getString(key);
        return texts;
    }

    /// Launches on a store that holds these texts, on a day that has already begun.
    void launchWith(const Texts& texts) {
        // The old run has to end before the texts are set, and they have to be in place before the
        // new launch reads them. Keys that are not in the map are not written here.
        crash();
        for (const auto& [key, text] : texts)
            Prefs::setString(key, text);
        Prefs::setString("CurrentDay", SDKSupervisorDemo::getCurDayString());
        launch();
    }

    /// A save with progress under every key. Nothing of it is committed.
    Texts saveWithProgress() {
        // The player's record comes in as text, through the launch; the other keys get their
        // progress from the fields set below and the call of SaveData.
        launchWith({{"UserData", std::string(playerRecord)}});
        // The levels lie around the steps at which a vehicle changes its look: 48 still has the
        // first one, while 49, 99 and 199 have the second, third and fourth. Prices and worths
        // differ by row, so that mixed-up rows show.
        for (const auto& [i, level] : {std::pair{0, 48}, {1, 49}, {2, 99}, {3, 199}})
            Data::_ballOptionData[i] = {._indexID = i,
                                        ._mlebelPrice = 700 + i,
                                        ._mlebelBtntext = 800 + i,
                                        ._mPromotionLevel = level,
                                        .isNeedGery = true,
                                        .IsUpgrades = true};
        // This row gets a level, an amount and a price of its own, so that a restart that fell
        // back on the table's values would be noticed.
        Data::_PartsOptionData[4]._mPromotionLevel = 3;
        Data::_PartsOptionData[4]._mPartData += 3;
        Data::_PartsOptionData[4]._mlebelBtntext = 900;
        Data::teenthClipPosData._mPartData = Data::_worldPartsDatas[8].DataMax;
        // The three slots differ in their kind: one permanent with no duration, one with time
        // left, and one whose duration is negative.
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
        // Exactly one report is allowed, so the log has to be empty before the call, and damage to
        // one key must not bring the others under suspicion.
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(key + ".damaged")));
        // The damaged text is kept as it was, byte for byte, under the second key.
        EXPECT_EQ(Prefs::getString(key + ".damaged"), damaged);
    }
};

// Follows a new player over three launches: the first stores the starting state, the second finds
// it untouched because the tutorial still runs, and the third finds a change, because the tutorial
// was ended before it.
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
    // The stored price and worth of the last row are compared with the game's own table, so the
    // test holds when the table is changed.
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
    // Ten rows are stored though the list has seven. The others live in fields of their own, such
    // as lvdaiUp with index 7 and NormalBallColliderData with index 9.
    EXPECT_EQ(Json::parse(first.at("PartsUserdData"))->size(), 10);
    EXPECT_EQ(Data::_PartsOptionData.size(), 7);
    EXPECT_EQ(Data::lvdaiUp._indexID, 7);
    EXPECT_EQ(Data::NormalBallColliderData._indexID, 9);
    // Joined into one text, which is empty only if nothing is stored under any of the three.
    EXPECT_EQ(first.at("TimeBuffs") + first.at("MissionData") + first.at("AchievementsData"), "");
    EXPECT_EQ(Data::_achievementsData.at(4)._unitStr, "s");
    EXPECT_TRUE(Data::isFirstShowBanner);
    EXPECT_EQ(Data::subscribedCount, 0);

    // A change that must be lost: the relaunch has to find the same texts as before, since the
    // tutorial is not over.
    Data::_currentMoney = 1;
    relaunch();
    EXPECT_EQ(stored(), first);
    // The first record does not name three of these flags, and a member that is absent reads as
    // true for them.
    EXPECT_TRUE(Data::IsinGuidance && Data::ShockActive && Data::FirstUseTruck && Data::isCanRewardDayDiamond_VIP);
    // A new player starts with 0, yet the short first record leaves the member out, and an absent
    // one reads as 5.
    EXPECT_EQ(Data::subscribedCount, 5) << "what an absent member reads as";
    EXPECT_FALSE(Data::isFirstShowBanner);

    // The same change as above, now with the tutorial ended, survives the relaunch.
    Data::IsinGuidance = false;
    Data::_currentMoney = 1;
    relaunch();
    EXPECT_FALSE(Data::IsinGuidance);
    EXPECT_EQ(Data::_currentMoney, 1);
}

// Goes round twice: the state is saved, loaded and checked field by field, then loaded once more
// and compared as text.
TEST_F(Saves, AFullSaveHasItsFormatAndSurvivesARestart) {
    const Texts save = saveWithProgress();
    // The record has been read into fields and written out again, so equality covers the values
    // and also the order of the members.
    EXPECT_EQ(save.at("UserData"), playerRecord);
    // The slots are stored by position, the unused first one included; the permanent buff
    // therefore stands second.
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
    // Not a member of the record, but worked out on loading from the requirement of the level,
    // here 1234567890.
    EXPECT_EQ(Data::unitlength, 2);
    // Price and worth come from the saved row, 700 + 1 and 800 + 1, not from the table.
    EXPECT_EQ(Data::_currentBallDatas[1].WorthBase, 701);
    EXPECT_EQ(Data::_currentBallDatas[1].CostBase, 801);
    EXPECT_EQ(Data::_currentPartDatas[4].CostBase, 900);
    EXPECT_EQ(Data::_achievementsData[4]._targetNum, "7200");
    int vehicle = 0;
    // The saved levels 48, 49, 99 and 199, in the order of the rows. The picture is chosen anew
    // from the level on loading, as the save does not hold its name.
    for (const std::string look : {"Car1", "Car2_1", "Car3_2", "Car4_3"}) {
        EXPECT_EQ(Data::_currentBallDatas[vehicle]._mspriteBig->name, look);
        EXPECT_EQ(Data::_currentBallDatas[vehicle++]._msprite2->name, look + "_Detail3");
    }
    // What is written now can only have come from the fields that the restart filled.
    relaunch();
    EXPECT_EQ(stored(), save);
}

// Takes one member at a time out of a sound record and expects the next save to differ from it in
// that member alone.
TEST_F(Saves, AMemberThatAnOlderRecordLacksTakesItsDefault) {
    const Texts save = saveWithProgress();
    const struct {
        // The second text is the JSON that the default is written as, quotes included where the
        // game stores a number as text.
        const char *member, *absent;
    } members[] = {{"noBuyGift", "false"},
                   {"shopGiftColdTime", "0"},
                   {"_currentExp", R"("0")"},
                   // A missing "_currentLevel" is worked out as a lost one, from the vehicles and the requirement.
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
        // A misspelled name would otherwise erase nothing and then be added to the expected
        // record.
        ASSERT_TRUE(record.has(member));
        record.erase(member);
        Texts older = save;
        older["UserData"] = record.dump();
        launchWith(older);
        // In the tutorial SaveData would store nothing, and the comparison below would read the
        // old text. The record has no "IsinGuidance", so its absence has to mean that the tutorial
        // is over.
        EXPECT_FALSE(Data::IsinGuidance);
        services()._dBManager->SaveData();
        Json expected = *Json::parse(save.at("UserData"));
        expected.set(member, *Json::parse(absent));
        EXPECT_EQ(Prefs::getString("UserData"), expected.dump());
    }
}

// Plays the level-ups one by one to get the expected number, then loads a record that has the
// level but not the requirement, and compares the two.
TEST_F(Saves, AMissingRequirementIsTheOnePlayReachesAtTheLevel) {
    const Texts save = saveWithProgress();
    for (const int level : {1, 2, 3, 40}) {
        SCOPED_TRACE(level);
        Data::_currentLevel(1);
        Data::_currentLevelMaxExp = 1;
        // The requirement is raised while the old level still stands, and only then does the level
        // go up. For level 1 the loop does not run and the requirement stays 1; for level 40 it
        // runs 39 times.
        for (int reached = 2; reached <= level; ++reached) {
            MapRoot::CaculateLevelUP();
            Data::_currentLevel(reached);
        }
        // A copy, since the launch below fills the same static field again.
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

// A list with fewer entries than the game has today counts as an older save: the missing entries
// take their defaults, and nothing is reported or set aside.
TEST_F(Saves, ShorterListsOfSlotsAndFlagsAreNoDamage) {
    Texts save = saveWithProgress();
    save["TimeBuffs"] = R"([{"StrID":"","duration":0},{"StrID":"CashX4","Multi":4}])";
    save["MissionData"] = R"([{"Complete":true},{}])";
    // Empties the log, so that the check at the end speaks of the two launches below alone.
    log.takeProblems();
    launchWith(save);
    EXPECT_EQ(Data::_AllBuffsList[BuffSlot::Permanent].Multi, 4);
    // The sound save had level 5 in this slot. The shorter list does not reach it, so it must not
    // carry the old value over.
    EXPECT_EQ(Data::_AllBuffsList[BuffSlot::Truck].mlevel, 0);
    // Of the two entries that are given, the empty one reads as not complete, and so do the flags
    // behind them.
    EXPECT_EQ(std::ranges::count(Data::MissionData, true, &MissionData::Complete), 1);
    // The first slots, three, in the order in which the game writes their members.
    const std::string blank = R"({"StrID":"","duration":0,"isPermanent":false,"mlevel":0,"Multi":0})";
    save["TimeBuffs"] = fmt::format("[{0},{0},{0}]", blank);
    launchWith(save);
    EXPECT_THAT(log.takeProblems(), testing::IsEmpty());
}

// Runs the damages on each key in turn: a text cut in half, bytes that are no JSON, very deep
// nesting, the wrong kind of container, and members that hold lists or numbers far out of range.
TEST_F(Saves, DamageToOneKeyIsReportedOnceSparesTheOthersAndHeals) {
    const Texts save = saveWithProgress();
    for (const auto& [key, text] : save) {
        const Json sound = *Json::parse(text);
        // 1e300 fits no integer type, while -4e18 still fits 64 bits but not 32, so the two reach
        // different checks of a range.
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
            // Cut to 200 characters, as one of the texts is 100000 long.
            SCOPED_TRACE(key + ": " + damaged.substr(0, 200));
            launchDamaged(save, key, damaged);
            ASSERT_FALSE(Data::IsinGuidance) << "nothing would be saved";
            // However little of a list could be read, it has its full number of rows after the
            // launch.
            EXPECT_EQ(Data::_currentBallDatas.size(), 12);
            EXPECT_EQ(Data::_currentPartDatas.size(), 10);
            EXPECT_EQ(Data::_achievementsData.size(), 6);
            // The healed texts have to load without a report. After that the damaged key gets its
            // sound text back, so the comparison shows that the other keys were not changed along
            // the way.
            services()._dBManager->SaveData();
            Texts healed = stored();
            launchWith(healed);
            EXPECT_THAT(log.takeProblems(), testing::IsEmpty());
            healed[key] = text;
            EXPECT_EQ(healed, save);
        }
    }
}

// Members that were complete before the cut keep their values; what stands at the cut or behind it
// is treated as lost.
TEST_F(Saves, ATextCutShortKeepsAllBeforeTheCut) {
    const Texts save = saveWithProgress();
    // Keeps the text up to and including the given end, so each call shows exactly where the cut
    // falls. The end must occur in the text.
    const auto cutAfter = [&](const std::string& key, std::string_view end) {
        const std::string& text = save.at(key);
        launchDamaged(save, key, text.substr(0, text.find(end) + end.size()));
    };

    cutAfter("UserData", R"("levelUpCD":30)");
    EXPECT_EQ(Data::_currentMoney.toString(), "123456789012345678901234567890");
    // The text holds escaped quotes and an opening brace, which must not be taken for structure
    // when the cut record is closed.
    EXPECT_EQ(Data::giftDateTime, "a \"day\", {");
    EXPECT_EQ(Data::levelUpCD, 0) << "30 is only the start of 300";
    // The loss of this member in a damaged record gives 0, unlike its absence from a sound one,
    // which reads as 5.
    EXPECT_EQ(Data::subscribedCount, 0);
    // Cuts inside the nested object: the member just before the cut is whole and has to be kept,
    // though its object was never closed.
    cutAfter("UserData", R"("_TapAndBreak":"32")");
    EXPECT_EQ(Data::_achievementBuriedPoint._TapAndBreak, 32);
    cutAfter("UserData", R"("_currentLevel":5,)");
    // The level of 5 was read before the cut, so the requirement can be worked out from it, with
    // the same result as for an older record.
    EXPECT_EQ(Data::_currentLevelMaxExp, 3426456);

    // Cuts inside the third row. The rows before it are whole, and the third keeps the worth it
    // had already given, 702.
    cutAfter("LevelData", R"("_mPromotionLevel":99,)");
    EXPECT_EQ(Data::_ballOptionData[1]._mPromotionLevel, 49);
    EXPECT_EQ(Data::_currentBallDatas[2].WorthBase, 702);
    // Three vehicles count as unlocked, the cut one among them; the fourth, whose text is gone, is
    // locked again.
    EXPECT_EQ(SDKSupervisorDemo::CaculateUnluck(), 3);
    EXPECT_TRUE(Data::_ballOptionData[3].isLock);
}

// Damages one member, launches, saves, and expects the text to be the sound one again but for the
// value in the last column.
TEST_F(Saves, OneBadMemberIsMendedAndCostsNothingElse) {
    const Texts save = saveWithProgress();
    // The sound part is looked for in the stored text and replaced twice, once by the damaged part
    // for the launch and once by the mended part for the expected result. A number out of range
    // goes to the nearest end, as 8 to 7 for "DailyCheckDay"; a row's index follows from its
    // place; and a row too many is dropped. The highest "mlevel" depends on the slot: 5 becomes 4
    // in the one for cash but is kept in the one for the truck.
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

    // An amount above the limit of its row comes down to the table's greatest value.
    launchDamaged(save, "PartsUserdData", withEveryValue(*Json::parse(save.at("PartsUserdData")), 500000).dump());
    EXPECT_EQ(Data::_currentPartDatas[4]._mPartData, Data::_worldPartsDatas[4].DataMax);
    launchDamaged(save, "AchievementsData", replaced(save.at("AchievementsData"), R"("7200")", R"("")"));
    // The row was saved at level 2, so the unreadable target is taken from the table's entry for
    // that level.
    EXPECT_EQ(Data::_achievementsData[4]._targetNum, Data::_worldAchievementsDatas["TimeInApp"].TargetNum[2]);
}

// With no progress under the other keys there is nothing to show that the tutorial was done, so
// the player starts anew with the first launch's money. The text breaks off inside a member's name
// and yields nothing.
TEST_F(Saves, ALostRecordRepeatsTheTutorialForAPlayerWithoutProgress) {
    launchDamaged({}, "UserData", "{\"_curr");
    EXPECT_TRUE(Data::IsinGuidance);
    EXPECT_EQ(Data::_currentMoney, 200000);
}

/// A game whose stored texts are damaged after it was saved.
class DamagedTexts : public GameTest {};

TEST_F(DamagedTexts, PlaysOnWithEveryKeyDamagedAndSavesASoundState) {
    // The last is absurd for most members and just acceptable for the rest.
    for (const Json& value : {Json("x"), Json(-1), Json(999999)}) {
        SCOPED_TRACE(value.dump());
        // A folder of its own for each value, so a round does not start from the state that the
        // one before repaired.
        const TempFolder store;
        options.dataFolder = store.path();
        startStored([] { Data::_currentLevel(3); });
        // The game has to let go of the store before the test opens the same folder.
        game.reset();
        std::string error;
        auto prefs = Prefs::open(store.path(), error);
        for (const char* key : stateKeys)
            Prefs::setString(key, withEveryValue(*Json::parse(Prefs::getString(key)), value).dump());
        // Twenty digits, more than 64 bits can hold. This is an eighth damaged key, outside the
        // list of state keys.
        Prefs::setString("GatherImdex", "99999999999999999999");
        // The exchange moves the store into a temporary that ends with this statement, so it is
        // committed and closed before the game starts on the folder.
        ASSERT_TRUE(std::exchange(prefs, nullptr)->commit());

        start();
        game->wait(3);
        // Seven state keys and the extra one, with one report apiece.
        EXPECT_THAT(log.takeProblems(), testing::AllOf(testing::SizeIs(8), testing::Each(HasSubstr(".damaged"))));
        // Time away and a restart go through saving and loading again; an empty log afterwards
        // shows that what was stored is sound.
        game->away(60);
        game->wait(1);
        restart();
        EXPECT_THAT(log.takeProblems(), testing::IsEmpty());
        // The folder goes away at the end of the round, so the game on it has to end first.
        game.reset();
    }
}

// The prices are lost but the level is not, so they have to come out exactly as the game had
// worked them out in play.
TEST_F(DamagedTexts, AnUnreadablePriceOrWorthIsThatOfTheRowsLevel) {
    startStored([] {
        // Both rows are raised well above their start, to levels 40 and 5, so that falling back on
        // the table's first price would be noticed.
        factoryMap().UpgradeCarRangeLevel(39);
        raisePart(1, 5);
    });
    game.reset();
    std::string error;
    auto prefs = Prefs::open(folder.path(), error);
    const Texts sound{{"LevelData", Prefs::getString("LevelData")},
                      {"PartsUserdData", Prefs::getString("PartsUserdData")}};
    prefs.reset();
    // Returns a copy of the row, because the parsed text it comes from ends with the call.
    const auto soundRow = [&](const std::string& key, int row) { return Json::parse(sound.at(key))->items()[row]; };
    ASSERT_EQ(soundRow("LevelData", 0)["_mPromotionLevel"], 40);
    ASSERT_EQ(soundRow("PartsUserdData", 1)["_mPromotionLevel"], 5);

    const struct {
        std::string key, member;
        int row;
        // Without a value the member is taken out of the row instead of being replaced.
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
            // The number of rows already pushed is the index of the record in hand. The cast to
            // void gives both branches of the conditional the same type.
            if (std::ssize(rows.items()) == row)
                damaged ? void(record.set(member, *damaged)) : record.erase(member);
            rows.push(std::move(record));
        }
        // Only the one key is written here. The rest of the store is what the case before left,
        // which its last check has shown to be sound for its own key.
        prefs = Prefs::open(folder.path(), error);
        Prefs::setString(key, rows.dump());
        ASSERT_TRUE(std::exchange(prefs, nullptr)->commit());

        start();
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(key + ".damaged")));
        // What the next purchase costs, and what a car of it is worth.
        const bool vehicle = key == "LevelData";
        // Refers to the static row that the game has just filled, so it is read before the game
        // ends.
        const BigInt& cost = vehicle ? Data::_currentBallDatas[row].CostBase : Data::_currentPartDatas[row].CostBase;
        EXPECT_EQ(cost.toString(), soundRow(key, row)["_mlebelBtntext"].asString());
        if (vehicle) {
            EXPECT_EQ(Data::_currentBallDatas[row].WorthBase.toString(), soundRow(key, row)["_mlebelPrice"].asString());
        }
        game->quit();
        game.reset();
        prefs = Prefs::open(folder.path(), error);
        // After quitting, the stored text equals the sound one to the letter, so the repair has
        // changed nothing else and the next case starts from a sound key.
        EXPECT_EQ(Prefs::getString(key), sound.at(key));
        prefs.reset();
    }
}

} // namespace
} // namespace scrapline
