/*
 * Unlocks and upgrades vehicles and keeps their prices, stars and pictures in step across the
 * records, the rows on display and the vehicles in the world. Each change is made in
 * _currentBallDatas first, and publishVehicle then copies it to the rest. UnLockProduction comes
 * afterwards, because it judges all rows by the money and level left. Single purchases, free
 * levels and grants to all vehicles share the same growth and star steps.
 */
#include "data/GameDataUtils.h"
#include "framework/CommonFlowEventMonitor.h"
#include "framework/VexaTextureManage.h"
#include "presentation/DropCameraScroll.h"
#include "services/Analytics.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/MapRoot.h"
#include "simulation/ProductsBall.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace scrapline {

namespace {

/// The drop view's position that shows the output of each vehicle after the first.
constexpr std::array outputViews{11950, 11350, 10731, 10080, 9366, 8611, 7741, 6810, 5689, 4324, 2200};
/// A grant of levels awards a star that lies this near, however many levels it gives.
constexpr int grantStarReach = 20;
/// Up to this player level an affordable upgrade raises no mark.
constexpr int lastQuietLevel = 2;

void logUnlock(int index) {
    // The index counts from zero while the reported numbers count from one, so these are the
    // second, fifth and tenth vehicles.
    if (index == 1 || index == 4 || index == 9)
        SDKSupervisorDemo::_ins->FBDataUnlock(index + 1);
    const std::string level = std::to_string(GameDataUtils::_currentLevel());
    SDKSupervisorDemo::log2TT("gt_CarUnlock", {"lev", "get_CarID"}, {level, std::to_string(index + 1)});
    if (index == 11)
        SDKSupervisorDemo::log2TT("gt_module_conversion", {"lev", "module_id", "module_name"},
                                  {level, "8", "UnlockCar12"});
    if (index == 5)
        SDKSupervisorDemo::log2TT("gt_module_conversion", {"lev", "module_id", "module_name"},
                                  {level, "7", "UnlockCar6"});
}

} // namespace

void MapRoot::UnLockProduction() {
    bool anyAffordable = false, anyUnlockable = false;
    for (size_t i = 0; i < GameDataUtils::_currentBallDatas.size(); ++i) {
        OptionData& row = GameDataUtils::_ballOptionData[i];
        // The first vehicle is judged by money even while it is locked. The other locked ones are
        // judged by the player level.
        if (i == 0 || !row.isLock) {
            row.isNeedGery = GameDataUtils::_currentMoney < GameDataUtils::_currentBallDatas[i].CostBase;
            anyAffordable |= !row.isNeedGery;
        } else {
            row.isNeedGery = GameDataUtils::_currentLevel() < GameDataUtils::levelModelists[i];
            anyUnlockable |= !row.isNeedGery;
        }
    }
    CEventObj& mark = VehicleExclamationEventObj;
    mark.iShow = anyUnlockable || (anyAffordable && GameDataUtils::_currentLevel() > lastQuietLevel);
    // While the mark is hidden, isUnlock keeps its last value.
    if (mark.iShow)
        mark.isUnlock = anyUnlockable;
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdataBallScrollItem");
    CommonFlowEventMonitor::_ins->DispatchDBEvent("ShowVehicleExclamation", mark);
}

void MapRoot::BuyOrUpgrateItemBall(int indexItemID, bool isfree) {
    OptionData& row = GameDataUtils::_ballOptionData[indexItemID];
    CurrentBallData& kind = GameDataUtils::_currentBallDatas[indexItemID];
    // A locked vehicle asks for a player level and no money, and an unlocked one asks for money
    // unless the level is free.
    const bool refused = row.isLock ? GameDataUtils::_currentLevel() < GameDataUtils::levelModelists[indexItemID]
                                    : !isfree && GameDataUtils::_currentMoney <= kind.CostBase;
    if (refused) {
        UnLockProduction();
        return;
    }

    // Has to be read now, because the lock is cleared before the output is reset at the end.
    const bool isNeedResetOutput = row.isLock && indexItemID > 0;
    if (row.isLock)
        announceUnlock(indexItemID);
    else if (!isfree)
        GameDataUtils::_currentMoney -= kind.CostBase;
    ++VehicleLvUp_Num;

    // An unlock also passes through here, so it grows the prices and counts as one level like any
    // other upgrade.
    growOneLevel(kind, indexItemID);
    ++GameDataUtils::UpgradesCount;
    ++row._mPromotionLevel;
    const std::array<int, 3> stars = GameDataUtils::starLevels(row._indexID);
    // A star comes at the exact level listed. If the list were 25, 50 and 100, reaching level 50
    // would give position 1 and so star 2.
    if (const auto star = std::ranges::find(stars, row._mPromotionLevel); star != stars.end())
        awardStar(kind, static_cast<int>(star - stars.begin()) + 1);
    row.isLock = false;
    row.IsUpgrades = true;
    // Must come before the check below, which reads the next price from the row that this call
    // fills.
    publishVehicle(indexItemID);
    // Free levels make no new offer, which keeps the five levels of a watched video from leading
    // to another panel.
    if (!isfree)
        CheckCarFreeUpgrades(row);

    UnLockProduction();
    if (isNeedResetOutput)
        RestCreateball();
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdateTextMoney");
}

void MapRoot::announceUnlock(int index) {
    // The steps are numbered from one, so unlocking index 3 finishes Level-3 and starts Level-4.
    Analytics::progress().finishLevel(fmt::format("Level-{}", index));
    Analytics::progress().startLevel(fmt::format("Level-{}", index + 1));
    SDKSupervisorDemo::_ins->FBDataLevel(index + 1);
    if (index == 3 || index == 5 || index == 7)
        SDKSupervisorDemo::SharedApplication();
    // The list begins with the second vehicle. Index 1 scrolls to 11950 and index 11 to 2200,
    // while index 0 leaves the view where it is.
    if (index >= 1 && index <= std::ssize(outputViews))
        _DropCtrl->LerpPos(outputViews[index - 1]);
    if (index == 2)
        SDKSupervisorDemo::_ins->UnlockForADS("3");
    Analytics::progress().setUserLevel(index);
    logUnlock(index);
}

void MapRoot::UpgradeCarRangeLevel(int rangeLevel) {
    for (int i = 0; i < std::ssize(GameDataUtils::_ballOptionData); ++i) {
        OptionData& row = GameDataUtils::_ballOptionData[i];
        if (row.isLock)
            continue;
        CurrentBallData& kind = GameDataUtils::_currentBallDatas[i];
        const std::array<int, 3> stars = GameDataUtils::starLevels(row._indexID);
        // Finds the first star level above the current one, which needs the levels in rising
        // order. If they were 25, 50 and 100, a vehicle at level 10 would get star 1, since 10 +
        // 20 reaches 25. At level 25 the next is 50, and 45 falls short.
        const auto nextStar = std::ranges::upper_bound(stars, row._mPromotionLevel);
        // Tested once before the levels are added, so a vehicle gets at most one star from a
        // grant.
        if (nextStar != stars.end() && row._mPromotionLevel + grantStarReach >= *nextStar)
            awardStar(kind, static_cast<int>(nextStar - stars.begin()) + 1);
        // The growth multiplies, so it is applied level by level. The new prices are published
        // once after the loop.
        for (int level = 0; level < rangeLevel; ++level) {
            growOneLevel(kind, i);
            ++GameDataUtils::UpgradesCount;
            ++row._mPromotionLevel;
        }
        publishVehicle(i);
    }
    UnLockProduction();
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdateTopStarCount");
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdateTextMoney");
}

void MapRoot::growOneLevel(CurrentBallData& kind, int index) {
    const WorldBallData& factors = GameDataUtils::_worldBallDatas[index];
    // The casts drop any fraction, so both factors reach MultiplyBigInteger as whole numbers.
    kind.WorthBase = GameDataUtils::MultiplyBigInteger(kind.WorthBase, static_cast<int>(factors.WorthFactor));
    kind.CostBase = GameDataUtils::MultiplyBigInteger(kind.CostBase, static_cast<int>(factors.CostFactor));
}

void MapRoot::awardStar(CurrentBallData& kind, int star) {
    // Picture and event names count vehicles from one.
    const int number = kind._indexID + 1;
    SDKSupervisorDemo::GADesignEvent(fmt::format("Car{}_Star", number), {std::to_string(star)});
    // Builds the sprite name from vehicle, star and part. Vehicle 3 with star 2 loads Car3_2 and
    // then Car3_2_Detail1 to Car3_2_Detail3.
    const auto picture = [&](std::string_view part) {
        return VexaTextureManage::getInstance()->LoadAtlasSprite(strTexGroup,
                                                                 fmt::format("Car{}_{}{}", number, star, part));
    };
    kind._mspriteBig = picture("");
    kind._msprite0 = picture("_Detail1");
    kind._msprite1 = picture("_Detail2");
    kind._msprite2 = picture("_Detail3");
    // The same name reads the total without an argument and sets it with one.
    GameDataUtils::_totalStarCount(GameDataUtils::_totalStarCount() + 1);
    AddStarBuff();
}

void MapRoot::AddStarBuff() {
    // Each star sends its own permanent buff with a Multi of 1 to the Stars slot.
    DpachBuffState(BuffSlot::Stars, {.StrID = "StarBuff", .Multi = 1, .isPermanent = true});
}

void MapRoot::publishVehicle(int index) {
    // Reads the record, so callers must finish changing it first. Otherwise the row and the
    // vehicles in the world would keep the old prices.
    const CurrentBallData& kind = GameDataUtils::_currentBallDatas[index];
    OptionData& row = GameDataUtils::_ballOptionData[index];
    row._mlebelPrice = kind.WorthBase;
    row._mlebelBtntext = kind.CostBase;
    for (const PoolManager::Products* products : _poolManager->allInWorld())
        UpBallSellPrice(*products, index, kind);
}

void MapRoot::UpBallSellPrice(const std::vector<Ref<ProductsBall>>& ballist, int indexItemID,
                              const CurrentBallData& newData) {
    for (ProductsBall* ball : ballist)
        if (ball->_mIndexID == indexItemID)
            ball->SetDataAndSpriteSm(newData, false);
}

void MapRoot::PlayUpgradeAnimation(const Sprite* carSprite, int starIndex) {
    // The event object is a member and holds the bare pointer after the event has gone out, so the
    // sprite has to outlive its use by the listeners.
    animationEvent.carAnimationSprite = carSprite;
    animationEvent.starAniamtionIndex = starIndex;
    CEventMonitor<CEventObj>::DisPatchEvent("ShowUpgradeAnimation", animationEvent);
}

} // namespace scrapline
