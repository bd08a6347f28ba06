/*
 * Fills the achievements list on the first frame and refills its existing rows at each
 * "UpdataAchievementsScrollItem" event, so a sender has to change _achievementsData first.
 */
#include "ui/panels/AchivementsCustonScrollCtrl.h"

#include "data/GameDataUtils.h"
#include "engine/scene/Template.h"
#include "framework/CEventMonitor.h"

namespace scrapline {

void AchivementsCustonScrollCtrl::OnCreate() {
    // Set first, so that the base class finds the template in place.
    cellObject = Template::load("Prefabs/UI/UIMainFactorySon/Achievements/UIAchievementsItem");
    BaseController::OnCreate();
}

void AchivementsCustonScrollCtrl::OnFirstFrame() {
    CEventMonitor<CEventObj>::AddKeyEventListener("UpdataAchievementsScrollItem",
                                                  {this, &AchivementsCustonScrollCtrl::upScrollItem});
    CellData(GameDataUtils::_achievementsData);
}

void AchivementsCustonScrollCtrl::upScrollItem() {
    SetCellDataNotCreate(GameDataUtils::_achievementsData);
}

} // namespace scrapline
