#include "data/GameDataUtils.h"
#include "framework/CommonFlowEventMonitor.h"
#include "framework/MSoundManager.h"
#include "services/EUAgreement.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"

namespace scrapline {

namespace {

/// Opens a panel over the one on top. Null when its template cannot be loaded.
template <class Panel>
Panel* openOnTop(PanelManager* panels, std::string_view name, std::string_view path) {
    return panels->OpenPanel<Panel>(name, path, OpenPanelType::Open_NotDisable);
}

} // namespace

void GameController::OpenEUAgreement() {
    openOnTop<EUAgreement>(pm, "EUAgreement", "Prefabs/UI/EUAgreement");
}

void GameController::OpenDailyCheckInPanel() {
    MSoundManager::PlaySound("Btn");
    OpenAllMissionPanel(0);
    SDKSupervisorDemo::GADesignEvent_NoKey("CheckIn_Appear");
}

void GameController::OpenMissionPanel() {
    if (GameDataUtils::IsinGuidance)
        return;
    MSoundManager::PlaySound("Btn");
    OpenAllMissionPanel(MissionIndex);
}

void GameController::CloseCurrentPanel() {
    pm->CloseCurrentPanel();
}

void GameController::CloseCurrentPanelWithAnimation() {
    pm->CloseCurrentPanelWithAnim();
}

} // namespace scrapline
