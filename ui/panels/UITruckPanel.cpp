/*
 * Orders loads for one truck trip against rewarded videos and pays them out on arrival. The trip
 * lives in the truck slot of GameDataUtils::_AllBuffsList and in the map's isGainTruck flag, so
 * the panel keeps no load count of its own. A click either orders, which adds a load when the
 * video reports back, or collects, which pays, clears the slot and then resets the display. OnShow
 * starts a loop that renews the button every second until the close button cancels it, while
 * OnFrame keeps the time line current.
 */
#include "ui/panels/UITruckPanel.h"

#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/TruckAwardItem.h"
#include "ui/panels/UsageLog.h"

#include <fmt/core.h>

namespace scrapline {
namespace {

constexpr int videoPlacement = 20;
constexpr int fullLoad = TruckAwardItem::RowCount;
constexpr std::string_view buttonLoopKey = "LoopADSButtonState", rewardTipsKey = "CheckRewardTips";
/// The diamonds fly once the coins are out of their way.
constexpr float diamondFlightDelay = 0.55f;

// Returns a reference, so assigning to it, as collect does, resets the shared slot itself.
BaseBuff& trip() {
    return GameDataUtils::_AllBuffsList[BuffSlot::Truck];
}

int loads() {
    return trip().mlevel;
}

bool underWay() {
    return trip().duration > 0;
}

struct Cargo {
    int incomeSeconds = 0, diamonds = 0, levels = 0;
};

// Adds up the first loadCount rows, so 3 loads take in rows 0, 1 and 2. A row's kind decides which
// of its fields counts: two income rows with durations of 600 and 1200 give 1800 seconds. A count
// below 1, above a full load or beyond the table yields one second of income and nothing else.
Cargo cargoOf(int loadCount) {
    const auto& rows = GameDataUtils::_truckAwardData.truckItems;
    if (loadCount < 1 || loadCount > fullLoad || loadCount > std::ssize(rows))
        return {.incomeSeconds = 1};
    Cargo cargo;
    for (int row = 0; row < loadCount; ++row) {
        if (row == TruckAwardItem::Levels)
            cargo.levels += rows[row].count;
        else if (row == TruckAwardItem::Diamonds || row == TruckAwardItem::MoreDiamonds)
            cargo.diamonds += rows[row].count;
        else
            cargo.incomeSeconds += rows[row].duration;
    }
    return cargo;
}

} // namespace

void UITruckPanel::describe(Description& description) {
    AnimatedPanel::describe(description);
    description.field("productionsObj", productionsObj);
}

void UITruckPanel::OnCreate() {
    titleText = bind<Text>("Panel_Truck/Title");
    timeText = bind<Text>("Panel_Truck/TimeText");
    truckButton = bindButton(this, "Panel_Truck/TruckButton", [this] { OnTruckButtonClick(); });
    bindButton(this, "Panel_Truck/CloseButton/Image", [this] { OnCloseButtonClick(); });
    buttonText = truckButton->bind<Text>("com/Text");
    ADSImage = truckButton->bind("com/Image");
    // Saved before showButton first moves the caption.
    originButtonTextPos = buttonText->object()->localPosition();
    carAnimation = bind<Animation>("Panel_Truck/pickuptruck");
    for (std::string_view name : {"cat_trail", "cat_smoke", "cat_smoke1"})
        particleArray.emplace_back(carAnimation->bind<ParticleSystem>(name));
    for (TruckAwardItem* cell : bind("Panel_Truck/AwardList")->getInChildren<TruckAwardItem>()) {
        truckAwardItem.emplace_back(cell);
        rewardTipsOBJ.emplace_back(cell->bind("RewardTips"));
    }
    CEventMonitor<CEventObj>::AddKeyEventListener("RestoreTruckInfo", {this, &UITruckPanel::RestoreTruckInfo});
    onVideoEnd(this, [this] { restartButtonLoop(); });
}

void UITruckPanel::OnFrame() {
    showTripState();
}

void UITruckPanel::OnEnter() {
    AnimatedPanel::OnEnter();
    // The marks wait for the opening clip to end; without a default clip there is no delay.
    const AnimationClip* opening = animtions()->defaultClip();
    cancelLater(rewardTipsKey);
    runLater(
        this, opening ? opening->length() : 0, [this] { CheckRewardTips(); }, rewardTipsKey);
}

void UITruckPanel::OnExit() {
    AnimatedPanel::OnExit();
    // Cancelled first, or a pending call could bring the marks back after they are hidden.
    cancelLater(rewardTipsKey);
    CloseRewardTips();
}

void UITruckPanel::OnShow() {
    SDKSupervisorDemo::GADesignEvent("Truck_iconClick");
    SDKSupervisorDemo::GADesignEvent("Truck_Appear");
    titleText->text(localized("TRUCK"));
    restartButtonLoop();
    for (int index = 0; index < std::ssize(truckAwardItem); ++index) {
        truckAwardItem[index]->InitAwardItemInfo(index);
        showLoad(index, index < loads());
    }
    // Runs after the loop's first pass, which goes by isGainTruck, whereas this goes by the loads
    // and the time left.
    if (loads() > 0 && !underWay())
        showButton("TruckCollect", true, false);
    PlayOrStopCarAnimation(loads() > 0 && underWay());
    showTripState();
}

void UITruckPanel::LoopADSButtonState() {
    // Arrival outranks the load count: a truck that is back with 2 loads offers collecting, not a
    // third order.
    if (factoryMap().isGainTruck) {
        PlayOrStopCarAnimation(false);
        showButton("TruckCollect", true, false);
    } else if (loads() < fullLoad || !underWay()) {
        showButton(videoReady() ? "Order" : "Loading...", videoReady(), true);
    } else {
        PlayOrStopCarAnimation(true);
        showButton("TruckMax", false, false);
    }
    // Each pass schedules the next under the same key, so cancelling that key ends the loop.
    runLater(
        this, 1, [this] { LoopADSButtonState(); }, buttonLoopKey);
}

void UITruckPanel::OnTruckButtonClick() {
    playButtonSound();
    if (factoryMap().isGainTruck)
        collect();
    else if (loads() < fullLoad)
        order();
    // After collect the slot is empty, so the mark returns to the first cell. An order adds its
    // load only when the video reports back.
    CheckRewardTips();
}

void UITruckPanel::GainAward() {
    const Cargo cargo = cargoOf(loads());
    // At the income before the cargo's levels have raised it.
    const BigInt money = GameController::caculateUnLuckType() * cargo.incomeSeconds;
    // loads() is a count and Diamonds a row index, so "greater" means that this row is on board:
    // an index of 2 would need at least 3 loads.
    if (loads() > TruckAwardItem::Diamonds) {
        const auto diamonds = static_cast<float>(cargo.diamonds);
        changeDiamonds(diamonds);
        logDiamondsGained("truck", diamonds);
        runLater(this, diamondFlightDelay, flyDiamonds);
    }
    if (cargo.levels > 0)
        factoryMap().UpgradeCarRangeLevel(cargo.levels);
    creditMoney(money);
    flyCoins();
    for (std::string_view key : {"UpGentext", "ShopCustonScrollCtrl", "UpdateTextMoney"})
        announce(key);
    CheckRewardTips();
}

void UITruckPanel::RestoreTruckInfo() {
    for (SceneObject* load : productionsObj)
        load->active(false);
    for (int index = 0; index < std::ssize(truckAwardItem); ++index)
        truckAwardItem[index]->RestoreAwardItemInfo(index);
    showTripState();
    restartButtonLoop();
    PlayOrStopCarAnimation(false);
}

// Compares a load count with cell indexes: with 2 loads on board the cell at index 2, the third,
// is marked. A count equal to the number of cells marks none.
void UITruckPanel::CheckRewardTips() {
    for (int index = 0; index < std::ssize(rewardTipsOBJ); ++index)
        rewardTipsOBJ[index]->active(index == loads());
}

void UITruckPanel::CloseRewardTips() {
    for (SceneObject* mark : rewardTipsOBJ)
        mark->active(false);
}

void UITruckPanel::PlayOrStopCarAnimation(bool play) {
    // Playing again would restart the smoke every second.
    if (play == carAnimation->isPlaying())
        return;
    if (play)
        carAnimation->play();
    else
        carAnimation->stop();
    for (ParticleSystem* particles : particleArray) {
        if (play)
            particles->play();
        else
            particles->stop();
    }
}

void UITruckPanel::OnCloseButtonClick() {
    playButtonSound();
    PlayOrStopCarAnimation(false);
    SDKSupervisorDemo::GADesignEvent("Truck_Close");
    cancelLater(buttonLoopKey);
    PanelManager::instance()->CloseCurrentPanelWithAnim();
}

// GainAward reads the load count, so the slot is cleared only after it. RestoreTruckInfo redraws
// from the slot and the flag, so it has to follow the reset of both.
void UITruckPanel::collect() {
    GainAward();
    SDKSupervisorDemo::GADesignEvent("TruckGather_Click");
    trip() = {};
    factoryMap().isGainTruck = false;
    announce("TheInfoOfTruck");
    RestoreTruckInfo();
    GameDataUtils::TruckCollectCount += 1;
}

void UITruckPanel::order() {
    // The button learns as much as a second late that no video is ready, unless a video has just ended.
    if (!videoReady()) {
        restartButtonLoop();
        return;
    }
    logFirstUse(GameDataUtils::FirstUseTruck, "5", "ActivateTruck");
    const int load = loads() + 1;
    SDKSupervisorDemo::GADesignEvent(fmt::format("Truck{}_Click", load));
    showRewardedVideo(
        this, videoPlacement, [this] { addLoad(); }, fmt::format("TruckX{}", load));
}

void UITruckPanel::addLoad() {
    factoryMap().BeginTransportTruckAward();
    SDKSupervisorDemo::GADesignEvent(fmt::format("Truck{}_Ads", loads()), {"2"});
    // The map has been told of the load by now; if the panel is no longer running after the video,
    // only the drawing is skipped.
    if (!running())
        return;
    PlayOrStopCarAnimation(underWay());
    showLoad(loads() - 1, true);
    CheckRewardTips();
}

void UITruckPanel::restartButtonLoop() {
    cancelLater(buttonLoopKey);
    LoopADSButtonState();
}

// With the video icon the caption sits where the layout put it; without the icon it moves to its
// parent's local origin.
void UITruckPanel::showButton(std::string_view captionKey, bool usable, bool withVideoIcon) {
    ADSImage->active(withVideoIcon);
    buttonText->text(localized(captionKey));
    buttonText->object()->localPosition(withVideoIcon ? originButtonTextPos : Vec3(0));
    setUsable(truckButton, usable);
}

// One list comes from stored data and the other from the layout, so each is checked against its
// own length. The index must not be negative.
void UITruckPanel::showLoad(int index, bool loaded) {
    if (index < std::ssize(productionsObj))
        productionsObj[index]->active(loaded);
    if (index < std::ssize(truckAwardItem))
        truckAwardItem[index]->ChangeMaskActive(loaded);
}

void UITruckPanel::showTripState() {
    if (!underWay()) {
        timeText->text(localized(loads() > 0 ? "UITruck_7" : "UITruck_6"));
        return;
    }
    std::string line = localized("UITruck_5");
    // Replaces the first "$" only; a text without one is shown unchanged.
    if (const auto place = line.find('$'); place != std::string::npos)
        line.replace(place, 1, factoryMap().truckDuration);
    timeText->text(line);
}

} // namespace scrapline
