/*
 * Opens the game's panels through the panel manager and passes them their data. Apart from the
 * main screen they go through openOnTop, and a null result skips the call that fills the panel, so
 * a template that fails to load costs that panel and not the game. The daily check-in and the
 * mission button both end in OpenAllMissionPanel with a different tab. The panel manager has to be
 * set by initGameCtrl before an opener is called.
 */
#include "data/GameDataUtils.h"
#include "framework/CommonFlowEventMonitor.h"
#include "framework/MSoundManager.h"
#include "services/EUAgreement.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "ui/main/UIMainFactory.h"
#include "ui/panels/CircleGuidanceController.h"
#include "ui/panels/UIAchievements.h"
#include "ui/panels/UIAdsSure.h"
#include "ui/panels/UIAllMissionPanel.h"
#include "ui/panels/UIDashboard.h"
#include "ui/panels/UIFreeLevelUpPanel.h"
#include "ui/panels/UIGameGift.h"
#include "ui/panels/UIGather.h"
#include "ui/panels/UIGuidedScore.h"
#include "ui/panels/UILevelUpgrade.h"
#include "ui/panels/UILuck.h"
#include "ui/panels/UIRandomEventSP.h"
#include "ui/panels/UITruckPanel.h"
#include "ui/panels/UI_SettingPlane.h"

namespace scrapline {

namespace {

/// Opens a panel over the one on top. Null when its template cannot be loaded.
template <class Panel>
Panel* openOnTop(PanelManager* panels, std::string_view name, std::string_view path) {
    return panels->OpenPanel<Panel>(name, path, OpenPanelType::Open_NotDisable);
}

} // namespace

void GameController::OpenUIMainFactory() {
    // The main screen gets another open mode than the panels that go over it. Its result is
    // ignored, as there is no data to pass.
    pm->OpenPanel<UIMainFactory>("UIMainFactory", "Prefabs/UI/UIMainFactory", OpenPanelType::Open_Mul);
}

// Shares its panel name and template with the fast-cash overload; they differ in the method called
// on the panel. Leaving out isCollect therefore selects fast cash, not the offline income.
void GameController::OpenUIGather(const BigInt& money, bool isCollect) {
    if (auto* panel = openOnTop<UIGather>(pm, "UIGather", "Prefabs/UI/UI_Gather"))
        panel->OnShow(money, isCollect);
}

void GameController::OpenUIGather(const BigInt& money) {
    if (auto* panel = openOnTop<UIGather>(pm, "UIGather", "Prefabs/UI/UI_Gather"))
        panel->OnShowFastCash(money);
}

void GameController::OpenUILuck(const RandomContentText& tex) {
    if (auto* panel = openOnTop<UILuck>(pm, "UILuck", "Prefabs/UI/UI_Luck"))
        panel->ShowInit(tex);
}

void GameController::OpenUILevelUpgrade(int UpIndex, const BigInt& currentMoney, const BigInt& upgradedMoney,
                                        const BigInt& nextLevelMoney) {
    if (auto* panel = openOnTop<UILevelUpgrade>(pm, "UILevelUpgrade", "Prefabs/UI/UI_LevelUpgrade"))
        panel->ShowLevelUpgradePanel(UpIndex, currentMoney, upgradedMoney, nextLevelMoney);
}

void GameController::OpenUISetting() {
    if (auto* panel = openOnTop<UI_SettingPlane>(pm, "UI_SettingPlane", "Prefabs/UI/UI_Setting"))
        panel->Onshow();
}

void GameController::OpenUIGameGift(const GiftsItemsData& giftInfo, bool timeTextActive) {
    if (auto* panel = openOnTop<UIGameGift>(pm, "UIGameGift", "Prefabs/UI/UIGameGift"))
        panel->InitGameGiftInfo(giftInfo, timeTextActive);
}

void GameController::OpenEUAgreement() {
    openOnTop<EUAgreement>(pm, "EUAgreement", "Prefabs/UI/EUAgreement");
}

void GameController::OpenUIAchievements() {
    if (auto* panel = openOnTop<UIAchievements>(pm, "UIAchievements", "Prefabs/UI/UI_Achievements"))
        panel->OnShow();
    // Sent after OnShow, so that a panel which has just been opened is set up first. It stands
    // outside the condition and is also sent when the panel could not be opened.
    _eventMonitor->DispatchDBEvent("UpdataAchievementsScrollItem");
}

void GameController::OpenUITruckPanel() {
    if (auto* panel = openOnTop<UITruckPanel>(pm, "UITruckPanel", "Prefabs/UI/UITruckPanel"))
        panel->OnShow();
}

CircleGuidanceController* GameController::OpenGuidanceUICtrl(Image* target) {
    auto* mask = openOnTop<CircleGuidanceController>(pm, "UIGuidanceMask", "Prefabs/UI/UIGuidanceMask");
    if (mask) {
        // Clears a handler left from an earlier use of the mask, so that a click cannot run it for
        // the new target. The caller sets its own afterwards and has to allow for a null result.
        mask->hasClick = nullptr;
        mask->InitTargetSize(target);
    }
    return mask;
}

void GameController::OpenUIGuidedScoreOnly() {
    // Unlike OpenUIGuidedScore, this depends on neither the time played, the refusals nor the
    // connection.
    if (GameDataUtils::isHasGuidedScore)
        return;
    if (auto* panel = openOnTop<UIGuidedScore>(pm, "UIGuidedScore", "Prefabs/UI/UIGuidedScore"))
        panel->OnShow(true);
}

void GameController::OpenUIRandomEventSP(const RandomContentText& _randomContentText, const Sprite* buffSprite) {
    if (auto* panel = openOnTop<UIRandomEventSP>(pm, "UI_RandomEventSP", "Prefabs/UI/UI_RandomEventSP"))
        panel->InitRandomEventSP(_randomContentText, buffSprite);
}

void GameController::OpenUIDashboard() {
    if (auto* panel = openOnTop<UIDashboard>(pm, "UIDashboard", "Prefabs/UI/UIDashboard"))
        panel->InitNeedleState();
}

void GameController::OpenUIAdsSure(std::function<void()> cb) {
    // The panel takes over cb. If it cannot be opened, cb is destroyed without being called, so
    // callers must not count on it running.
    if (auto* panel = openOnTop<UIAdsSure>(pm, "UIAdsSure", "Prefabs/UI/UIAdsSure"))
        panel->SetupSureView(std::move(cb));
}

void GameController::OpenAllMissionPanel(int panelType) {
    // panelType is passed on as it is, so MissionIndex too has to stay within 0 to 2.
    if (auto* panel = openOnTop<UIAllMissionPanel>(pm, "UIAllMissionPanel", "Prefabs/UI/UIAllMissionPanel"))
        panel->OpenUpdatePanelInfo(panelType);
}

void GameController::OpenFreeLevelUpPanel(std::function<void()> callback, const OptionData& data) {
    // As in OpenUIAdsSure, the callback is dropped uncalled when the panel cannot be opened.
    if (auto* panel = openOnTop<UIFreeLevelUpPanel>(pm, "UIFreeLevelUpPanel", "Prefabs/UI/UIFreeLevelUpPanel"))
        panel->OpenUpdatePanelInfo(std::move(callback), data);
}

void GameController::OpenDailyCheckInPanel() {
    MSoundManager::PlaySound("Btn");
    OpenAllMissionPanel(0);
    SDKSupervisorDemo::GADesignEvent_NoKey("CheckIn_Appear");
}

void GameController::OpenMissionPanel() {
    // Tested before the sound, so a press during the tutorial has no effect at all.
    // OpenDailyCheckInPanel has no such test.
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
