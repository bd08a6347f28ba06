/*
 * Sets up the main screen and keeps it ticking. OnCreate binds the widgets by path and then runs
 * the steps that write to them, OnFirstFrame subscribes to the event hub and starts the repeating
 * checks, and OnFrame refreshes what changes continuously. The rest of the game reaches the screen
 * by event name, through the table in listen. A repeating check does its work and then schedules
 * itself again, so one call starts a chain. Shared state such as the tutorial flag and the gift
 * countdown is read from GameDataUtils at the time of use.
 */
#include "ui/main/UIMainFactory.h"

#include "data/GameDataUtils.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/CEventMonitor.h"
#include "presentation/DropCameraScroll.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"

#include <algorithm>

namespace scrapline {

namespace {

using Hub = CEventMonitor<CEventObj>;

// Width comes first, so these are portrait sizes, and they match only exactly: 1536 by 2048 is
// found, 2048 by 1536 is not.
constexpr std::pair<int, int> tabletScreens[] = {{1536, 2048}, {768, 1024}, {2048, 2732}};
constexpr float tabletCameraSize = 3.9f;
constexpr int bannerPlacement = 1;
constexpr float buyStatePeriod = 1, advertCheckPeriod = 2;

void fitCameraToTablet() {
    const std::pair screen(Device::screenWidth(), Device::screenHeight());
    if (Camera* camera = Camera::main(); camera && std::ranges::count(tabletScreens, screen) > 0)
        camera->orthographicSize(tabletCameraSize);
}

} // namespace

void UIMainFactory::describe(Description& description) {
    BaseView::describe(description);
    description.field("countRandomEventSPFill", countRandomEventSPFill);
}

// The bind calls come before the steps that write to the widgets: LanguageSetting, for one, sets
// captions through pointers that bindCaptions fills. _mapRoot is set before everything else, as
// the drop control is handed to it right after being bound.
void UIMainFactory::OnCreate() {
    _mapRoot = &factoryMap();
    DropCtrl = bind<DropCameraScroll>("DropImage");
    _mapRoot->DropCtrl(DropCtrl);
    bindCaptions();
    bindCounters();
    bindLevelBar();
    bindTabs();
    bindCorners();
    bindSpeedButton();
    bindBuffs();
    bindStarPopup();
    bindBubble();
    fitCameraToTablet();

    LoopUpdateBoostTips();
    Hub::AddKeyEventListener("StartGetMissionData", {this, &UIMainFactory::StartGetMissionData});
    StartGetMissionData();
    LoopUpdateMissionTips();
    SetChainTips();
    LanguageSetting();
    InitOperation();
    SetHeight();
    Init_Awake_2020_9_7();
}

void UIMainFactory::OnEnter() {
    BaseView::OnEnter();
    // The counters' icons, in the space of the flying pictures.
    endDiamondPos = {-2.5f, 6.33f};
    endCoinPos = {-0.6f, 5.82f};
}

void UIMainFactory::OnFirstFrame() {
    // The handlers have to be in place before the announcement at the end of this method, because
    // this screen itself handles "UpGentext" and writes the diamond count.
    listen();
    loopUpBuyState();
    startCounters();
    if (GameDataUtils::IsinGuidance)
        LoopCheckLevelUpGUIDance();
    LoopCheckShopAndBoostADS();
    TheInfoOfTruck();
    announce("UpGentext");
}

void UIMainFactory::OnFrame() {
    RandomBallbuff();
    RandomEventbuff();
    PermanentBuff();
    StarPermanentBuff();
    shopRedPoint->active(GameDataUtils::shopGiftColdTime <= 0);
    refreshDashboard();
    refreshTruckTrip();
    pointAtSpeedButton();
}

void UIMainFactory::listen() {
    // The handler's type is left open because the operations come in two shapes: UpGentext takes
    // nothing, while GatherMoney takes the event's object and checks it for null.
    const auto on = [this](std::string_view key, auto handler) { Hub::AddKeyEventListener(key, {this, handler}); };
    on("UpdateTextMoney", &UIMainFactory::UpdateTextMoney);
    on("UpGentext", &UIMainFactory::UpGentext);
    on("GatherMoney", &UIMainFactory::GatherMoney);
    on("UpdateOnlyCollectMoney", &UIMainFactory::UpdateOnlyCollectMoney);
    on("ShowUpgradesExclamation", &UIMainFactory::ShowUpgradesExclamation);
    on("ShowVehicleExclamation", &UIMainFactory::ShowVehicleExclamation);
    on("ShowAchievementTips", &UIMainFactory::ShowAchievementTips);
    on("GuidanceOpenVehicle", &UIMainFactory::GuidanceOpenVehicle);
    on("OpenShopPlane", &UIMainFactory::OpenShopPlane);
    on("AppearSpBUff", &UIMainFactory::AppearSpBUff);
    on("ShowCoinAnimation", &UIMainFactory::ShowCoinAnimation);
    on("UIMainLanguageSetting", &UIMainFactory::LanguageSetting);
    on("ChangeHandOperation", &UIMainFactory::ChangeHandOperation);
    on("ShowUpgradeAnimation", &UIMainFactory::ShowUpgradeAnimation);
    on("UpdateTopStarCount", &UIMainFactory::UpdateTopStarCount);
    on("TheInfoOfTruck", &UIMainFactory::TheInfoOfTruck);
    on("ShowADSLevelUpBtn", &UIMainFactory::ShowADSLevelUpBtn);
    on("JudgeADSLevelUpExp", &UIMainFactory::JudgeADSLevelUpExp);
    on("UpdateADSButtonState", &UIMainFactory::UpdateADSButtonState);
    on("ShowOrHideADSLevelUpButton", &UIMainFactory::ShowOrHideADSLevelUpButton);
    onVideoEnd(this, [this] { showVideoState(); });
}

// Binds the operation to this screen, so that a member function can serve as a plain callback. A
// caller that may have to stop the pending call passes a key, which cancelLater takes; the
// bubble's countdown does so.
void UIMainFactory::schedule(void (UIMainFactory::*operation)(), float seconds, std::string_view key) {
    runLater(this, seconds, std::bind_front(operation, this), key);
}

void UIMainFactory::onPress(SceneObject* widget, void (UIMainFactory::*operation)()) {
    onPointerDown(widget, std::bind_front(operation, this));
}

void UIMainFactory::onClick(Button* button, void (UIMainFactory::*operation)()) {
    button->onClick.add(this, std::bind_front(operation, this));
}

void UIMainFactory::OnLevelMode() {
    if (GameDataUtils::IsinGuidance)
        return;
    bind("UITop/TopPanle")->active(false);
    bind("UITop/UILevelUp")->active(true);
}

void UIMainFactory::bindCaptions() {
    _quckText = bind<Text>("QuckClickBtn/ClickBtn/Text");
    _topGathertex = bind<Text>("UITop/TopPanle/Button_Collect/Text_Collet");
    _dashboradTex = bind<Text>("ChainGrid/Grid/Dashboard/Window1/Text");
    levelUpText = bind<Text>("UITop/UILevelUp/LevelUpbtn/Text_Collet");
    _adsLevelUpText = bind<Text>("UITop/UILevelUp/ADSLevelUpBtn/Text_Collet");
    MissionText = bind<Text>("ChainGrid/Grid/MissionButton/Image/MissionText");
}

// Runs from OnCreate and again on each "UIMainLanguageSetting" event, so whatever is added here
// must bear repetition.
void UIMainFactory::LanguageSetting() {
    _quckText->text(localized("SpeedButton"));
    _topGathertex->text(localized("Gather"));
    _dashboradTex->text(localized("PRICE"));
    levelUpText->text(localized("LEVEL UP"));
    _adsLevelUpText->text(localized("FREE"));
    MissionText->text(localized("Quest"));
    _dashboardMultiple.forget();
    TheInfoOfTruck();
    localizeTabs();
}

// Subtracts from the current position, so a second call would shift the widgets again. With a
// notch of 80 and a banner of 50, a widget at y -100 ends up at -230.
void UIMainFactory::SetHeight() {
    const int height = SDKSupervisorDemo::_ins->GetNotchHeight() + SDKSupervisorDemo::GetBannerHeight();
    // The side menu moves whole, since its layout places its buttons; the flights have to follow their counters.
    for (std::string_view path : {"UITop", "RandomEventSP", "Achievements", "ChainGrid", "CoinAnimation"}) {
        SceneObject* widget = bind(path);
        widget->anchoredPosition(widget->anchoredPosition() - Vec2(0, height));
    }
}

void UIMainFactory::loopUpBuyState() {
    _mapRoot->UnLockProduction();
    _mapRoot->UnLockParts();
    schedule(&UIMainFactory::loopUpBuyState, buyStatePeriod);
}

void UIMainFactory::LoopCheckShopAndBoostADS() {
    if (SDKSupervisorDemo::_ins->HasBanner()) {
        SDKSupervisorDemo::_ins->ShowADS(AdType::Banner, bannerPlacement);
        // The exchange reads the flag and clears it in one step, so the event with the current
        // level goes out on the first pass with a banner and is not repeated two seconds later.
        if (std::exchange(GameDataUtils::isFirstShowBanner, false))
            SDKSupervisorDemo::GADesignEvent_NoKey("Ads_Banner_Appear_1stLv",
                                                   static_cast<float>(GameDataUtils::_currentLevel()));
    }
    // This loop refreshes the rows only while a video is ready; showVideoState refreshes them in
    // both cases when a video ends.
    if (videoReady())
        refreshVideoRows();
    schedule(&UIMainFactory::LoopCheckShopAndBoostADS, advertCheckPeriod, "LoopCheckShopAndBoostADS");
}

void UIMainFactory::refreshVideoRows() {
    announce("ShopCustonScrollCtrl");
    announce("UpdataBootScrollItem");
}

void UIMainFactory::showVideoState() {
    refreshVideoRows();
    // While enoughExp is false the level-up buttons stay as they are. The rows are refreshed
    // before this check because they do not depend on experience.
    if (!_mapRoot->enoughExp)
        return;
    if (videoReady())
        ShowADSLevelUpBtn();
    else
        ShowOrHideADSLevelUpButton();
}

} // namespace scrapline
