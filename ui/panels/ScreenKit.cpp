/*
 * Wraps the game's singletons in short calls for the screens. Delayed work goes to the scheduler
 * of the GameController, and news goes out as keys on the CEventMonitor hub, with a CEventObj
 * where there is something to carry. The reward helpers build on each other: the change to the
 * stored balance comes first, then the event that refreshes the counter, then the flying icons.
 * The video helpers pass the reward on as a callback that runs after the advert.
 */
#include "ui/panels/ScreenKit.h"

#include "data/EnumUtils.h"
#include "data/GameDataUtils.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/CEventMonitor.h"
#include "framework/MSoundManager.h"
#include "framework/WindowSwitch.h"
#include "presentation/ImageGrey.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"

namespace scrapline {

using Hub = CEventMonitor<CEventObj>;

// GameController::_instance must be set before this is called; the scheduler helpers and
// factoryMap rely on it as well.
GameController& gameController() {
    return *GameController::_instance;
}

MapRoot& factoryMap() {
    return *gameController()._mapRoot;
}

void announce(std::string_view key) {
    Hub::DisPatchEvent(key);
}

void announceGain(std::string_view key, const BigInt& amount) {
    CEventObj gain;
    gain._Money = amount;
    Hub::DisPatchEvent(key, gain);
}

void runLater(Owner owner, float seconds, std::function<void()> action, std::string_view key) {
    gameController().mLogicScheduler.Schedule(std::move(owner), std::move(action), seconds, key);
}

void cancelLater(std::string_view key) {
    gameController().mLogicScheduler.UnSchedule(key);
}

// Compares names, not objects, so two panels of the same name count as one. Without a current
// panel the answer is false.
bool isTopPanel(const SceneObject* panel) {
    const auto* top = WindowSwitch::instance->CurPanel();
    return top && top->name == panel->name();
}

void playButtonSound() {
    MSoundManager::PlaySound("Btn", 1);
}

std::string localized(std::string_view key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

std::string moneyText(const BigInt& amount, int decimals) {
    return GameDataUtils::getUnitOnePointString(amount, decimals);
}

void setGrey(Renderer* widget, bool grey) {
    if (grey)
        ImageGrey::OnRendererGrey(widget);
    else
        widget->material(nullptr);
}

void setUsable(Button* button, bool usable) {
    button->interactable(usable);
    for (Graphic* graphic : button->object()->getInChildren<Graphic>(true))
        setGrey(graphic, !usable);
}

void onPointerDown(SceneObject* widget, std::function<void()> action) {
    GameController::AddEventTrigger(widget, PointerEventType::Down,
                                    [action = std::move(action)](const PointerEvent&) { action(); });
}

bool isLeftHanded() {
    return Prefs::getString("handName") == "left";
}

void changeDiamonds(float amount) {
    GameDataUtils::_currentDiamond(GameDataUtils::_currentDiamond() + amount);
    // Sent after the balance is stored, so that a listener reads the new amount.
    announce("UpGentext");
}

void grantDiamonds(float amount) {
    changeDiamonds(amount);
    flyDiamonds();
}

// Sends no event itself, so a caller that wants the counter to react uses grantMoney or announces
// the gain on its own.
void creditMoney(const BigInt& amount) {
    GameDataUtils::_currentMoney += amount;
    GameDataUtils::addLifeTimeCash(amount);
    GameController::AddCurrentExpUnit(amount, false);
}

void grantMoney(const BigInt& amount) {
    creditMoney(amount);
    announceGain("UpdateTextMoney", amount);
    flyCoins();
}

// Coins and diamonds share one event. Coins send the default payload, while flyDiamondsFrom sets
// GatherTypeAnim to 1.
void flyCoins() {
    Hub::DisPatchEvent("ShowCoinAnimation", CEventObj());
}

void flyDiamonds() {
    flyDiamondsFrom(Vec2(0));
}

void flyDiamondsFrom(Vec2 StartPos) {
    CEventObj flight;
    flight.StartPos = StartPos;
    flight.GatherTypeAnim = 1;
    Hub::DisPatchEvent("ShowCoinAnimation", flight);
}

// Fractional counters are truncated, so a mission is not met early: a TapCarCount of 9.9 counts as
// 9 against a target of 10.
BigInt missionProgress(MissionType type) {
    using Data = GameDataUtils;
    switch (type) {
    case MissionType::OnlineTime: return Data::TimeInApp;
    case MissionType::ADSNum: return Data::WachADSNum;
    case MissionType::UpgradeTime: return BigInt::truncate(Data::UpgradesCount);
    case MissionType::TapSpeed: return BigInt::truncate(Data::TapSpeedUpCount);
    case MissionType::TapCar: return BigInt::truncate(Data::TapCarCount);
    case MissionType::Stars: return Data::_totalStarCount();
    case MissionType::TruckCollect: return BigInt::truncate(Data::TruckCollectCount);
    case MissionType::Crushed: return Data::CurshedNum;
    case MissionType::LifeTimeCash: return Data::LifeTimeCash;
    // This is the present balance rather than a running total, so spending diamonds lowers the
    // progress.
    case MissionType::GemNum: return BigInt::truncate(Data::_currentDiamond());
    case MissionType::SkipDays: return BigInt::truncate(Data::TotalSkipSecond);
    }
    // Reached by a type that has no case above, whose progress then stays at 0.
    return 0;
}

bool videoReady() {
    return SDKSupervisorDemo::_ins->HasVideoADS();
}

void onVideoEnd(Component* owner, std::function<void()> refresh) {
    // Asks at each event, not at registration, so an owner that is hidden now is refreshed again
    // once it is running.
    const auto whileRunning = [owner, refresh = std::move(refresh)] {
        if (owner->running())
            refresh();
    };
    Hub::AddEventListener(SDKSupervisorDemo::videoEndKey, {owner, whileRunning});
}

void showRewardedVideo(Owner owner, int placement, std::function<void()> reward, std::string_view logName) {
    Json shown;
    if (!logName.empty()) {
        SDKSupervisorDemo::log2TTFixedADS("gt_ad_button_click", logName, false);
        shown = SDKSupervisorDemo::log2TTFixedADS("gt_ad_show", logName, true);
    }
    // Copies the name, because the view's text may be gone when the video ends.
    auto watched = [owner = std::move(owner), reward = std::move(reward), name = std::string(logName)] {
        // An owner that has gone away in the meantime gets neither the reward nor the closing log
        // entry.
        if (owner.expired())
            return;
        reward();
        if (!name.empty())
            SDKSupervisorDemo::log2TTFixedADS("gt_ad_show_end", name, false);
    };
    SDKSupervisorDemo::_ins->ShowADS(AdType::RewardedVideo, placement, std::move(watched), shown);
}

} // namespace scrapline
