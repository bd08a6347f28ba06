/*
 * Raises the player level, either for experience or as a reward, and runs the timers behind the
 * level-up video offer. The level-up that comes after guidancethreePoint is set also ends the
 * tutorial.
 */
#include "data/GameDataUtils.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/MapRoot.h"

namespace scrapline {

namespace {

/// Returns whether there was enough.
bool spendExperience() {
    // A surplus is carried over. With 130 experience and a requirement of 100, 30 remain towards
    // the next level.
    if (GameDataUtils::_currentExp < GameDataUtils::_currentLevelMaxExp)
        return false;
    GameDataUtils::_currentExp -= GameDataUtils::_currentLevelMaxExp;
    return true;
}

void raiseLevel() {
    // Has to run before the level goes up, because it works out the requirement for the current
    // level plus one. The unit is then taken from the new requirement.
    MapRoot::CaculateLevelUP();
    GameDataUtils::_currentLevel(GameDataUtils::_currentLevel() + 1);
    GameDataUtils::unitlength = GameDataUtils::getBigIntegerIndex(GameDataUtils::_currentLevelMaxExp);
}

} // namespace

void MapRoot::OnlevelUpState(bool isSpecialADS) {
    // A level from a special video costs no experience, so the short circuit skips the spending.
    if (!isSpecialADS && !spendExperience())
        return;
    raiseLevel();
    if (guidancethreePoint && GameDataUtils::IsinGuidance) {
        SDKSupervisorDemo::GADesignEvent("Guide_Gather2");
        SDKSupervisorDemo::_ins->FBDataTrutorial(1);
        EndOftheGuidance();
        PanelManager::instance()->CloseCurrentPanel();
    }
}

void MapRoot::OnlevelUpStateOffline() {
    if (spendExperience())
        raiseLevel();
}

void MapRoot::CaculateLevelUP() {
    BigInt& requirement = GameDataUtils::_currentLevelMaxExp;
    requirement = GameDataUtils::levelRequirement(GameDataUtils::_currentLevel() + 1, requirement);
}

void MapRoot::LoopLevelUpCD() {
    // Counts down first, so a value of 3 reaches the event on the third pass.
    if (--GameDataUtils::levelUpCD > 0)
        schedule(&MapRoot::LoopLevelUpCD, 1, "LoopLevelUpCD");
    else
        CEventMonitor<CEventObj>::DisPatchEvent("JudgeADSLevelUpExp");
}

void MapRoot::LoopJugdeHasADS() {
    // Ends the loop, as nothing is scheduled after this. Whoever sets enoughExp again has to start
    // the loop anew.
    if (!enoughExp)
        return;
    CEventMonitor<CEventObj>::DisPatchEvent("UpdateADSButtonState");
    // The listener withdraws the offer when the level is nearly reached anyway.
    if (!enoughExp)
        return;
    CEventMonitor<CEventObj>::DisPatchEvent(SDKSupervisorDemo::_ins->HasVideoADS() ? "ShowADSLevelUpBtn"
                                                                                   : "ShowOrHideADSLevelUpButton");
    schedule(&MapRoot::LoopJugdeHasADS, 1, "LoopJugdeHasADS");
}

} // namespace scrapline
