/*
 * Shows the claimable diamond total and offers to collect it all for a video. Opening the panel
 * greys the button and starts a polling loop that tells the rows when a video is ready. The button
 * itself is decided in UpdateTotalDiamondText, which runs on the event of that name and after a
 * video ends. The total is a copy of the map's figure, renewed by showTotal and then used for the
 * button and the analytics class.
 */
#include "ui/panels/UIAchievements.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"

#include <algorithm>
#include <array>

namespace scrapline {
namespace {

constexpr int videoPlacement = 15;
constexpr std::string_view videoLoopKey = "LoopCheckAds";
constexpr float videoLoopSeconds = 2;
/// The highest total of each analytics class but the last.
constexpr std::array rangeTops{5, 10, 20, 30, 50, 100};

} // namespace

void UIAchievements::OnCreate() {
    closeBtn = bindButton(this, "Panel/Button_Close/Image", [this] { OnCloseBtn(); });
    collectAllButton = bindButton(this, "Panel/Button_CollectAll/Image", [this] { OnCollectAllButton(); });
    collectAllText = collectAllButton->bind<Text>("Text");
    _lebel = bind<Text>("Panel/Title");
    diamondTitle = bind<Text>("Panel/DiamondTitle");
    diamondCount = bind<Text>("Panel/DiamondCount");
    CEventMonitor<CEventObj>::AddKeyEventListener("UpdateTotalDiamondText",
                                                  {this, &UIAchievements::UpdateTotalDiamondText});
    onVideoEnd(this, [this] {
        UpdateTotalDiamondText();
        announce("UpdataAchievementsScrollItem");
    });
}

void UIAchievements::OnShow() {
    SDKSupervisorDemo::GADesignEvent("Achieve_Appear");
    _lebel->text(localized("Achievements"));
    diamondTitle->text(localized("Total"));
    showTotal();
    setUsable(collectAllButton, false);
    collectAllText->text(localized("Loading..."));
    LoopCheckAds();
}

void UIAchievements::LoopCheckAds() {
    if (videoReady())
        announce("UpdataAchievementsScrollItem");
    // Dropping the pending call under this key first keeps a single loop running, even if OnShow
    // starts it again.
    cancelLater(videoLoopKey);
    runLater(
        this, videoLoopSeconds, [this] { LoopCheckAds(); }, videoLoopKey);
}

void UIAchievements::UpdateTotalDiamondText() {
    showTotal();
    const bool usable = totalDiamondCount > 0 && videoReady();
    setUsable(collectAllButton, usable);
    // With nothing to claim, the button is disabled and its caption stays as it was.
    if (totalDiamondCount > 0)
        collectAllText->text(usable ? localized("Gather All") + " X2" : localized("Loading..."));
}

void UIAchievements::OnCollectAllButton() {
    SDKSupervisorDemo::GADesignEvent("Achieve_GatherAllClick", static_cast<float>(GatherAllRange()));
    showRewardedVideo(this, videoPlacement, [] {
        SDKSupervisorDemo::GADesignEvent("Achieve_GatherAllClick_Ads", 2.0f);
        factoryMap().SendGemWhenADSSuccess();
    });
}

void UIAchievements::OnCloseBtn() {
    playPressClip(closeBtn);
    SDKSupervisorDemo::GADesignEvent("Achieve_Click_Close");
    PanelManager::instance()->CloseCurrentPanelWithAnim();
    // The loop reschedules itself on each pass and has no end of its own, so closing has to cancel
    // it.
    cancelLater(videoLoopKey);
}

int UIAchievements::GatherAllRange() const {
    // lower_bound finds the first top that is not below the total: 5 gives index 0 and class 1, 6
    // gives class 2, and 101 runs past the last top into class 7.
    return 1 + static_cast<int>(std::ranges::lower_bound(rangeTops, totalDiamondCount) - rangeTops.begin());
}

void UIAchievements::showTotal() {
    totalDiamondCount = factoryMap()._totalAchGemMatch;
    diamondCount->text(std::to_string(totalDiamondCount));
}

} // namespace scrapline
