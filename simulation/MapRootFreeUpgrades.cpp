/*
 * Offers vehicle and part upgrades that the player cannot afford yet, and a rare jump of ten
 * levels at once. A paid upgrade leads to a check of the next price, which may open a panel or
 * mark a row, and a watched video then feeds free levels back through the normal upgrade path. A
 * pause counter and an offer counter keep the panels from coming too often.
 */
#include "data/GameDataUtils.h"
#include "engine/core/Random.h"
#include "framework/CommonFlowEventMonitor.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"

namespace scrapline {

namespace {

constexpr int noRow = -1;
constexpr int firstLevelWithOffers = 10, vehicleAdvertPlace = 102, levelsPerAdvert = 5;
constexpr int jumpLevels = 10, mostJumpOffers = 2, jumpPaidInDiamonds = 1;
constexpr float jumpChance = 0.05f, jumpDiamonds = 10;

/// The row's index if its next level is out of reach.
int offerFor(int index, const BigInt& price) {
    // With 50 money and a price of 80, row 3 gives 3. With 80 money it gives noRow, since the
    // price can be met.
    return GameDataUtils::_currentMoney < price ? index : noRow;
}

Json tagVehicleAdvert(std::string_view event) {
    return SDKSupervisorDemo::log2TTFixedADS(event, "UpgradeCar", false);
}

void grantFreeLevels(int index) {
    // Runs as the video's callback. The levels are bought as free ones, which skips both the
    // payment and the check for a new offer, so the loop cannot open another panel.
    tagVehicleAdvert("gt_ad_show_end");
    MapRoot* map = GameController::_instance->_mapRoot;
    for (int level = 0; level < levelsPerAdvert; ++level)
        map->BuyOrUpgrateItemBall(index, true);
    map->CurrentFreeCarIndex = noRow;
}

void watchForFreeLevels(int index) {
    tagVehicleAdvert("gt_ad_button_click");
    SDKSupervisorDemo::_ins->ShowADS(
        AdType::RewardedVideo, vehicleAdvertPlace, [index] { grantFreeLevels(index); }, tagVehicleAdvert("gt_ad_show"));
}

} // namespace

void MapRoot::CheckCarFreeUpgrades(const OptionData& curData) {
    const int index = curData._indexID;
    // The index is set before the other conditions are tested, so it tells whether the row is out
    // of reach even when no panel opens.
    CurrentFreeCarIndex = offerFor(index, curData._mlebelBtntext);
    if (!SDKSupervisorDemo::_ins->HasVideoADS() || CurrentFreeCarIndex == noRow || FreeLevelUpCD > 0 ||
        GameDataUtils::_currentLevel() < firstLevelWithOffers)
        return;
    GameController::_instance->OpenFreeLevelUpPanel([index] { watchForFreeLevels(index); }, curData);
    // The pause starts when the panel opens, whether or not the player then watches the video.
    FreeLevelUpCD = freeLevelUpPause;
    LoopFreeLevelUpCD();
}

void MapRoot::CheckPartsFreeUpgrades(const OptionData& curData) {
    constexpr std::string_view key = "DelayCheckPartsFreeUpgrades";
    CurrentFreePartsIndex = noRow;
    // The price is copied now, but the money is read when the check runs a second later.
    const auto check = [this, index = curData._indexID, price = curData._mlebelBtntext] {
        CurrentFreePartsIndex = offerFor(index, price);
    };
    // Drops a check still waiting from an earlier upgrade, so in a quick series the last part
    // upgraded decides.
    _mScheduler->UnSchedule(key);
    _mScheduler->Schedule(this, check, 1, key);
}

void MapRoot::FreetoUpgradeBall(int indexItemID) {
    if (_freetoUpgradeCount >= mostJumpOffers || Random::value() > jumpChance)
        return;
    ++_freetoUpgradeCount;
    const CurrentBallData& kind = GameDataUtils::_currentBallDatas[indexItemID];
    // The ten levels are grown on a copy. The vehicle's own record stays as it is until
    // FreetoUpgradeBall10Time writes the new prices.
    CurrentBallData ahead = kind;
    for (int level = 0; level < jumpLevels; ++level)
        growOneLevel(ahead, indexItemID);
    GameController::_instance->OpenUILevelUpgrade(indexItemID, kind.WorthBase, ahead.WorthBase, ahead.CostBase);
}

void MapRoot::FreetoUpgradeBall10Time(int indexItemID, const BigInt& SellPrice, const BigInt& CostPrice, int type) {
    if (type == jumpPaidInDiamonds) {
        GameDataUtils::_currentDiamond(GameDataUtils::_currentDiamond() - jumpDiamonds);
        CommonFlowEventMonitor::_ins->DispatchDBEvent("UpGentext");
    }
    CurrentBallData& kind = GameDataUtils::_currentBallDatas[indexItemID];
    kind.WorthBase = SellPrice;
    kind.CostBase = CostPrice;
    // Must follow the two assignments, because it copies the prices from the record to the row and
    // to the vehicles in the world.
    publishVehicle(indexItemID);
    UnLockProduction();
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdateTextMoney");
}

} // namespace scrapline
