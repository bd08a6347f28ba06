#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/PanelManager.h"
#include "presentation/DropCameraScroll.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/main/CustonScrollCtrl.h"
#include "ui/main/UIMainFactory.h"
#include "ui/panels/CircleGuidanceController.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UsageLog.h"

namespace scrapline {

namespace {

/// Long enough for the tab panel to slide in.
constexpr float listOpeningTime = 0.5f;
constexpr float levelUpCheckPeriod = 0.1f, checkInDelay = 5;
/// The hall's scroll position that shows the first output.
constexpr int firstOutputView = 12290;
constexpr int guidedSpeedTaps = 10;
constexpr Vec3 outOfSight{-20, -20, -20};
constexpr std::string_view levelUpCheckKey = "LoopCheckLevelUpGUIDance";

void logStep(std::string_view id, std::string_view name) {
    SDKSupervisorDemo::log2TT("gt_guide", {"lev", "guide_id", "guide_name"}, {playerLevel(), id, name});
}

} // namespace

void UIMainFactory::spotlight(Image* target, void (UIMainFactory::*nextStep)()) {
    if (CircleGuidanceController* mask = gameController().OpenGuidanceUICtrl(target))
        mask->hasClick = std::bind_front(nextStep, this);
}

void UIMainFactory::GuidanceOpenVehicle() {
    logMilestone("1", "GuideStart");
    // The wheel reaches the list through the hole, and could carry the first row away from under it.
    vehicleScrollCtrl->bind<ScrollView>()->enabled(false);
    spotlight(_tabs[VehicleTab].button->bind<Image>(), &UIMainFactory::onGuidedTabPressed);
}

void UIMainFactory::onGuidedTabPressed() {
    SDKSupervisorDemo::GADesignEvent("Guide_Vehicle");
    logStep("1", "ClickLable");
    schedule(&UIMainFactory::guideToFirstVehicle, listOpeningTime);
}

void UIMainFactory::guideToFirstVehicle() {
    spotlight(vehicleScrollCtrl->GetGuidanceImage(), &UIMainFactory::onGuidedVehiclePressed);
}

void UIMainFactory::onGuidedVehiclePressed() {
    SDKSupervisorDemo::GADesignEvent("Guide_Unlock");
    logStep("2", "UnlockCar");
    vehicleScrollCtrl->bind<ScrollView>()->enabled(true);
    DropCtrl->LerpPos(firstOutputView);
    PanelManager::instance()->CloseCurrentPanel();
    OnPropertyPanelCloseBtn();
    _mapRoot->UIMainGuidanceEnd();
}

void UIMainFactory::LoopCheckLevelUpGUIDance() {
    // The car's pieces may still be on their way, and the hand is not to point at a button that does nothing.
    const bool barIsFull = _FillImage->fillAmount() >= 1;
    if (_mapRoot->guidancethreePoint && barIsFull && GameDataUtils::IsinGuidance && !inshowguidance) {
        inshowguidance = true;
        CheckLevelUpButtonActive();
        spotlight(_LevelUpBtn->image(), &UIMainFactory::onGuidedLevelUpPressed);
    }
    schedule(&UIMainFactory::LoopCheckLevelUpGUIDance, levelUpCheckPeriod, levelUpCheckKey);
}

void UIMainFactory::onGuidedLevelUpPressed() {
    SDKSupervisorDemo::GADesignEvent("Guide_Gather1");
    cancelLater(levelUpCheckKey);
    GuideBoost();
    logStep("4", "ClickUpgrade");
}

void UIMainFactory::GuideBoost() {
    IsGuideBoost = true;
    // An open list would cover the button.
    OnPropertyPanelCloseBtn();
}

void UIMainFactory::pointAtSpeedButton() {
    if (!IsGuideBoost || GameDataUtils::IsinGuidance)
        return;
    // The hand is drawn over everything, also over what covers the button.
    const bool covered = AlreadyOpenRectPanel || upgradePanel->object()->active() || !isTopPanel(object());
    _mapRoot->guidanceFigerAnim->object()->position(covered ? outOfSight : _AddSpeedBtnTransform->position());
}

void UIMainFactory::countGuidedSpeedTap() {
    if (IsGuideBoost && ++GuideBoostCount >= guidedSpeedTaps)
        GuideBoostEnd();
}

void UIMainFactory::GuideBoostEnd() {
    GuideBoostCount = 0;
    IsGuideBoost = false;
    if (GameDataUtils::DailyCheckInIndex != GameDataUtils::DailyCheckDay)
        runLater(this, checkInDelay, [] { gameController().OpenDailyCheckInPanel(); });
    logStep("5", "ClickSpeedUp");
    _mapRoot->guidanceFigerAnim->object()->position(outOfSight);
    logMilestone("2", "GuideEnd");
}

} // namespace scrapline
