/*
 * Sells part upgrades and carries the part values over to the press, the saws, the spawn period
 * and the vehicles in the world. An upgrade changes the part's record first, then the row on
 * display, and then goes through UpdatePartsData, which also applies all records at the start of
 * the game. Parts driven by a special buff are stored but not applied until the buff ends.
 */
#include "data/GameDataUtils.h"
#include "framework/CommonFlowEventMonitor.h"
#include "simulation/DPlateing.h"
#include "simulation/LineState.h"
#include "simulation/MapRoot.h"
#include "simulation/MotionClip.h"
#include "simulation/ProductsBall.h"

namespace scrapline {

namespace {

/// Each level of "OutputEfficiency" divides the spawn period's remaining way to its limit by this to get its step.
constexpr float outputApproach = 3.5f;

// Two of the hidden rows at the end of the parts table move along with a visible part.
float divisionPointStep() {
    // This is the row before the last one, so new rows must not be added behind the hidden ones.
    return GameDataUtils::_worldPartsDatas.end()[-2].Inter;
}

float pieceRadiusStep() {
    return GameDataUtils::_worldPartsDatas.back().Inter;
}

} // namespace

void MapRoot::UnLockParts() {
    bool anyOffer = false, allCapped = true;
    // Runs over the displayed rows and not over _worldPartsDatas, which has hidden rows at its
    // end. The three tables share the same index.
    for (size_t i = 0; i < GameDataUtils::_PartsOptionData.size(); ++i) {
        OptionData& row = GameDataUtils::_PartsOptionData[i];
        const bool capped = row._mPromotionLevel >= GameDataUtils::_worldPartsDatas[i].LvMax;
        row.isMAX |= capped;
        row.isNeedGery = capped || GameDataUtils::_currentMoney < GameDataUtils::_currentPartDatas[i].CostBase;
        anyOffer |= row.isHasVedio;
        allCapped &= capped;
    }
    // The mark needs a row with a video offer and at least one part below its highest level.
    UpgradeExclamationEventObj.iShow = anyOffer && !allCapped;
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdataPatrsScrollItem");
    CommonFlowEventMonitor::_ins->DispatchDBEvent("ShowUpgradesExclamation", UpgradeExclamationEventObj);
}

void MapRoot::BuyOrUpgrateItemParts(int indexItemID, bool isfree) {
    OptionData& row = GameDataUtils::_PartsOptionData[indexItemID];
    CurrentPartData& part = GameDataUtils::_currentPartDatas[indexItemID];
    if (!isfree) {
        if (GameDataUtils::_currentMoney <= part.CostBase) {
            // Refreshes the rows, so that a refused purchase leaves them showing what can be
            // bought now.
            UnLockParts();
            return;
        }
        GameDataUtils::_currentMoney -= part.CostBase;
    }
    ++UpgradesLvUp_Num;
    ++GameDataUtils::UpgradesCount;

    const WorldBallData& table = GameDataUtils::_worldPartsDatas[indexItemID];
    part.CostBase = GameDataUtils::MultiplyBigInteger(part.CostBase, static_cast<int>(table.CostFactor));
    part._mlebelData += table.TextInter;
    // For OutputEfficiency the step shrinks as the limit comes near. With a limit of 0.5, a value
    // of 4 changes by -1 to 3, and then by about -0.71 to 2.29. The other parts move by a fixed
    // step.
    part._mPartData +=
        part._StrID == "OutputEfficiency" ? (table.DataMax - part._mPartData) / outputApproach : table.Inter;
    ++row._mPromotionLevel;
    // The row needs the new price before CheckPartsFreeUpgrades below, which compares that price
    // with the money.
    row._mlebelBtntext = part.CostBase;
    row._mlebelData = part._mlebelData;
    row._mPartData = part._mPartData;
    if (!isfree)
        CheckPartsFreeUpgrades(row);

    // Passing false marks a real upgrade, which also moves the hidden value tied to the part.
    UpdatePartsData(part._StrID, part, false);
    UnLockParts();
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdateTextMoney");
}

void MapRoot::UpdatePartsData(std::string_view partname, const CurrentPartData& curr, bool isinit) {
    // A part that a special buff drives keeps its new value in its record until the buff ends and gives it back.
    const float value = curr._mPartData;
    if (partname == "OutputEfficiency") {
        if (!SpecialBuff::holds(DrivenPart::OutputEfficiency))
            GameDataUtils::LoopCreateBallTime = value;
    } else if (partname == "PressSpeed") {
        if (!SpecialBuff::holds(DrivenPart::PressSpeed))
            _motionClip->Speed = value;
    } else if (partname == "PressSize") {
        _motionClip->Size = value;
        _motionClip->SetingMotionClip();
    } else if (partname == "CrusherSpeed") {
        // The hidden value grows with each upgrade even while a buff holds the saws. Loading
        // applies it as it stands, since another step there would shift it at each start.
        if (!isinit)
            GameDataUtils::teenthClipPosData._mPartData += divisionPointStep();
        // Speed and division point are left alone together during the buff. RecoverRandomSPBuff
        // later sets both from the records.
        if (!SpecialBuff::holds(DrivenPart::CrusherSpeed)) {
            setSawSpeed(value);
            _dPlateing->_DPlateingDivisionPoint = GameDataUtils::teenthClipPosData._mPartData;
        }
    } else if (partname == "CrusherSize") {
        _dPlateing->Radio = value;
        _dPlateing->OnSetingDPlateing();
    } else if (partname == "TeethNumber") {
        // The part value is a float, and the cast drops any fraction of a tooth.
        _dPlateing->teethNum = static_cast<int>(value);
        _dPlateing->OnSetingDPlateing();
    } else if (partname == "TeethSize") {
        _dPlateing->teethSize = value;
        _dPlateing->CallSetTriangSizeOnly();
    } else if (partname == "Gravity") {
        GameDataUtils::GravityFoce = value;
        if (!isinit)
            GameDataUtils::NormalBallColliderData._mPartData += pieceRadiusStep();
        GameDataUtils::normalBallRadio = GameDataUtils::NormalBallColliderData._mPartData;
        // Vehicles already in the world take on the new gravity too, not just those that spawn
        // later.
        for (const PoolManager::Products* products : _poolManager->allInWorld())
            upBallsGravityScale(*products);
    }
}

void MapRoot::setSawSpeed(float speed) {
    _dPlateing->Speed = speed;
    _dPlateing->CallSpeedChangeOnly();
}

void MapRoot::upBallsGravityScale(const std::vector<Ref<ProductsBall>>& ballist) {
    for (ProductsBall* ball : ballist)
        ball->SetGravityScale();
}

void MapRoot::loadPartsDataStartGame() {
    // Passes true so that the hidden values are not stepped again.
    for (const CurrentPartData& part : GameDataUtils::_currentPartDatas)
        UpdatePartsData(part._StrID, part, true);
}

} // namespace scrapline
