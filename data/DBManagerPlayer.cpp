#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/SavedRecord.h"
#include "data/TableSizes.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

using Data = GameDataUtils;
using Members = RecordReader::Members;

constexpr std::string_view playerKey = "UserData", countersMember = "jachievement";

template <class Visit>
void visitPlayer(Visit& visit) {
    int level = Data::_currentLevel(), stars = Data::_totalStarCount();
    float diamonds = Data::_currentDiamond();
    visit("noBuyGift", Data::noBuyGift);
    visit("shopGiftColdTime", Data::shopGiftColdTime);
    visit("_currentMoney", Data::_currentMoney);
    visit("_collectMoney", Data::_collectMoney);
    visit("_currentExp", Data::_currentExp);
    visit("_currentLevel", level, SavedRange::small(1));
    visit("_currentLevelMaxExp", Data::_currentLevelMaxExp, 1);
    visit("_currentDiamond", diamonds);
    visit("_totalStarCount", stars, SavedRange::small());
    visit("FastCashCD", Data::FastCashCD);
    visit("isHasGuidedScore", Data::isHasGuidedScore);
    visit("isGuidedScoreClose", Data::isGuidedScoreClose);
    visit("CountTimeToColdDownTime", Data::CountTimeToColdDownTime);
    visit("randomFreetime", Data::randomFreetime);
    visit("hasGoneGift", Data::hasGoneGift);
    visit("giftID", Data::giftID, SavedRange::upTo(TableSizes::giftOffers - 1));
    visit("giftDateTime", Data::giftDateTime);
    visit("levelUpCD", Data::levelUpCD);
    visit("FirstUseBuff", Data::FirstUseBuff);
    visit("FirstUseEvent", Data::FirstUseEvent);
    visit("FirstUseTruck", Data::FirstUseTruck);
    visit("FirstUseDash", Data::FirstUseDash);
    visit("DailyCheckInIndex", Data::DailyCheckInIndex, SavedRange::upTo(Data::checkInDays));
    visit("DailyCheckDay", Data::DailyCheckDay, SavedRange::upTo(Data::checkInDays));
    visit("TimeInApp", Data::TimeInApp);
    visit("WachADSNum", Data::WachADSNum);
    visit("CurshedNum", Data::CurshedNum);
    visit("LifeTimeCash", Data::LifeTimeCash);
    visit("UpgradesCount", Data::UpgradesCount);
    visit("TapSpeedUpCount", Data::TapSpeedUpCount);
    visit("TapCarCount", Data::TapCarCount);
    visit("TruckCollectCount", Data::TruckCollectCount);
    visit("TotalSkipSecond", Data::TotalSkipSecond);
    visit("ShockActive", Data::ShockActive);
    visit("FreeDiamondCD", Data::FreeDiamondCD);
    visit("subscribedCount", Data::subscribedCount);
    visit("currentDayStr", Data::currentDayStr);
    visit("isCanRewardDayDiamond_VIP", Data::isCanRewardDayDiamond_VIP);
    Data::_currentLevel(level);
    Data::_currentDiamond(diamonds);
    Data::_totalStarCount(stars);
}

template <class Visit>
void visitCounters(Visit& visit) {
    AchievementBuriedPoint& counters = Data::_achievementBuriedPoint;
    visit("_CurshedNum", counters._CurshedNum);
    visit("_TapAndBreak", counters._TapAndBreak);
    visit("_GatherIncome", counters._GatherIncome);
    visit("_LifeTimeCash", counters._LifeTimeCash);
    visit("_TimeInApp", counters._TimeInApp);
    visit("_BoostTime", counters._BoostTime);
}

Json playerRecord() {
    RecordWriter player, counters;
    visitPlayer(player);
    visitCounters(counters);
    player.record.set(countersMember, std::move(counters.record));
    return std::move(player.record);
}

/// The only record that has the tutorial's flag: no other is written before the tutorial is over.
Json firstRecord() {
    Json all = playerRecord(), first;
    all.set("IsinGuidance", true);
    for (const char* name : {"_currentMoney", "_collectMoney", "_currentExp", "_currentLevel", "_currentLevelMaxExp",
                             "_currentDiamond", "_totalStarCount", "CountTimeToColdDownTime", "randomFreetime",
                             "FastCashCD", "IsinGuidance", "isHasGuidedScore", "isGuidedScoreClose", "jachievement"})
        first.set(name, all[name]);
    return first;
}

/// The fields in which a new player differs from the store's own defaults.
void becomeNewPlayer() {
    constexpr int startingMoney = 200000;
    Data::_currentMoney = startingMoney;
    Data::_currentLevel(1);
    Data::_currentLevelMaxExp = 1;
    Data::FirstUseBuff = Data::FirstUseEvent = Data::FirstUseTruck = Data::FirstUseDash = true;
    Data::ShockActive = true;
}

/// Far beyond play; the requirement of a level above it is that of this one.
constexpr int highestWorkedOut = 1000;

/// A new player's requirement of 1 would never grow, and every press would be a level.
BigInt requirementAt(int level) {
    BigInt requirement = 1;
    for (int reached = 2; reached <= std::min(level, highestWorkedOut); ++reached)
        requirement = Data::levelRequirement(reached, requirement);
    return requirement;
}

/// The level that the owned vehicles needed to be unlocked, at least 1.
int levelOfVehicles() {
    int level = 1;
    for (const OptionData& row : Data::_ballOptionData)
        if (row.IsUpgrades)
            level = std::max(level, Data::levelModelists[row._indexID]);
    return level;
}

/// Whether the vehicle and part rows, read before the record, show a game that has been played.
bool rowsShowProgress() {
    return std::ranges::any_of(Data::_ballOptionData, &OptionData::IsUpgrades) ||
           std::ranges::any_of(Data::_PartsOptionData, [](const OptionData& row) { return row._mPromotionLevel > 0; });
}

/// A player whose record is lost goes on from the kept rows: at the level that the owned vehicles needed, with the
/// stars of their levels and a new player's money and the rest. The record is saved at the next pause.
void recoverPlayer() {
    const int level = levelOfVehicles();
    int stars = 0;
    for (const OptionData& row : Data::_ballOptionData)
        if (row.IsUpgrades)
            stars += static_cast<int>(std::ranges::count_if(Data::starLevels(row._indexID),
                                                            [&](int from) { return row._mPromotionLevel >= from; }));
    Data::_currentLevel(level);
    Data::_totalStarCount(stars);
    Data::_currentLevelMaxExp = requirementAt(level);
    Log::error(fmt::format(R"(the saved "{}" is lost; play goes on from the kept vehicles and parts at level {})",
                           playerKey, level));
}

/// A level that is lost is at least the one that the owned vehicles needed. A requirement that was read says which,
/// where it is that of a level as high; otherwise the requirement is that of the level.
void mendLostLevel() {
    const int least = levelOfVehicles();
    BigInt requirement = 1;
    for (int level = 1; level <= highestWorkedOut; ++level) {
        if (level > 1)
            requirement = Data::levelRequirement(level, requirement);
        if (level >= least && requirement == Data::_currentLevelMaxExp) {
            Data::_currentLevel(level);
            return;
        }
    }
    Data::_currentLevel(least);
    Data::_currentLevelMaxExp = requirementAt(least);
}

void readPlayer(SavedText& saved) {
    const Json& record = saved.json();
    const auto isAbsent = [&](std::string_view name) { return saved.whole() && !record.has(name); };
    constexpr int freeBuffsWhenAbsent = 5;
    if (isAbsent("subscribedCount"))
        Data::subscribedCount = freeBuffsWhenAbsent;
    Data::isCanRewardDayDiamond_VIP = isAbsent("isCanRewardDayDiamond_VIP");
    // A level or requirement that is missing or unreadable is worked out below; neither can be read as 0.
    Data::_currentLevelMaxExp = 0;
    Data::_currentLevel(0);

    saved.expect(record.has("_currentMoney") && record.has("_collectMoney"));
    RecordReader read(saved, record, Members::Optional), readCounters(saved, record[countersMember], Members::Required);
    visitPlayer(read);
    visitCounters(readCounters);
    // A level that is missing, in an older record too, is worked out as a lost one: the vehicles owned need theirs.
    if (Data::_currentLevel() == 0)
        mendLostLevel();
    if (Data::_currentLevelMaxExp.sign() == 0)
        Data::_currentLevelMaxExp = requirementAt(Data::_currentLevel());

    // With its flag lost, the tutorial is only for a player who shows no progress: it needs a first vehicle to unlock,
    // and nothing would be saved until it ended.
    Data::IsinGuidance = !isAbsent("IsinGuidance") && Data::_currentLevel() == 1 && !rowsShowProgress();
    read("IsinGuidance", Data::IsinGuidance);
}

} // namespace

void DBManager::LoadUserData() {
    becomeNewPlayer();
    // A first record has the tutorial's flag too.
    Json members = playerRecord();
    members.set("IsinGuidance", true);
    std::optional<SavedText> saved = isOldUserJobj(playerKey, members);
    // Only a first record says that the tutorial runs, and nothing is saved until it ends. Beside rows of a game
    // played, it is one that took the place of a record lost before.
    if (saved && saved->json()["IsinGuidance"].isBool() && saved->json()["IsinGuidance"].asBool() && rowsShowProgress())
        saved.reset();
    if (saved) {
        readPlayer(*saved);
    } else if (rowsShowProgress()) {
        recoverPlayer();
    } else {
        Data::isFirstShowBanner = Data::IsinGuidance = true;
        Prefs::setString(playerKey, firstRecord().dump());
    }
    Data::unitlength = Data::getBigIntegerIndex(Data::_currentLevelMaxExp);
}

void DBManager::SaveUserData() {
    SavePrefGuarded(playerKey, playerRecord().dump());
}

} // namespace scrapline
