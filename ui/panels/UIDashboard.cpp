/*
 * Shows the advert cash boost as a needle on a dial, with the time left and a button that raises
 * it for a video. The boost lives in the shared buff list and is read afresh through boost, so the
 * panel keeps no copy of its level. InitNeedleState must be called on opening: it fills the panel
 * and starts the loop that updates the button until the panel is closed. A finished video leads to
 * raiseBoost, which changes the boost and then redraws the time and needle.
 */
#include "ui/panels/UIDashboard.h"

#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/PanelManager.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UsageLog.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace scrapline {
namespace {

constexpr int videoPlacement = 10;
constexpr std::string_view buttonLoopKey = "loopCheckDashboardADSButton";
constexpr float buttonLoopSeconds = 0.5f, needleSeconds = 0.5f;
constexpr int topLevel = 4;
/// The minutes that the video leading to each level adds.
constexpr std::array<int, topLevel + 1> profitTimeArrays{0, 30, 60, 90, 120};

const BaseBuff& boost() {
    return GameDataUtils::_AllBuffsList[BuffSlot::AdvertCash];
}

// Levels 0 to 3 give 1 to 4, and 4 stays at 4, so a video at the top still offers 120 minutes. The
// result is a valid index into profitTimeArrays, whose slot 0 is not reached.
int nextLevel() {
    return std::clamp(boost().mlevel + 1, 1, topLevel);
}

} // namespace

void UIDashboard::describe(Description& description) {
    AnimatedPanel::describe(description);
    description.field("angleArrays", angleArrays);
    description.field("stepLabels", stepLabels);
}

void UIDashboard::OnCreate() {
    // The parent is turned to the level's angle while the clip plays on its Needle child, which
    // keeps the two movements on separate objects.
    needleImage = bind("Panel/NeedleParent");
    _needleAnimation = needleImage->bind<Animation>("Needle");
    _lebel = bind<Text>("Panel/Title");
    _btContent = bind<Text>("Panel/Descript");
    profitTimeText = bind<Text>("Panel/TimeText");
    ADSPlayButton = bindButton(this, "Panel/Button", [this] { OnAdsButtonClick(); });
    adsButtonText = ADSPlayButton->bind<Text>("com/Text");
    bindButton(this, "Panel/CloseButton", [this] { OnCloseButtonClick(); });

    const auto& steps = GameDataUtils::_dashboardData;
    // Stops at the shorter list, so spare labels keep their text. The cast drops fractions: a
    // multiple of 2.5 would read X2.
    for (std::size_t step = 0; step < std::min(steps.size(), stepLabels.size()); ++step)
        stepLabels[step]->text(fmt::format("X{}", static_cast<int>(steps[step].Multiple)));
}

void UIDashboard::OnFrame() {
    if (boost().duration > 0)
        profitTimeText->text(factoryMap().timeTextBuffADS);
}

void UIDashboard::InitNeedleState() {
    _lebel->text(localized("Recycling Price"));
    _btContent->text(localized("UIDashboard_0"));
    // The loop does not cancel its own pending call, so one left from an earlier opening is
    // dropped before a new one starts.
    cancelLater(buttonLoopKey);
    loopCheckDashboardADSButton();
    SDKSupervisorDemo::GADesignEvent("IncomePower_Appear");
    needleImage->localRotation(needleAngle());
    _needleAnimation->play();
    profitTimeText->text(boost().mlevel != 0 ? factoryMap().timeTextBuffADS : "00:00:00");
}

void UIDashboard::loopCheckDashboardADSButton() {
    if (videoReady()) {
        setUsable(ADSPlayButton, true);
        adsButtonText->text(fmt::format("+{}MIN", profitTimeArrays[nextLevel()]));
    } else {
        showWaitingForVideo();
    }
    runLater(
        this, buttonLoopSeconds, [this] { loopCheckDashboardADSButton(); }, buttonLoopKey);
}

void UIDashboard::OnAdsButtonClick() {
    playButtonSound();
    SDKSupervisorDemo::GADesignEvent(fmt::format("IncomePower_x{}Click", boost().mlevel + 1));
    logFirstUse(GameDataUtils::FirstUseDash, "6", "ActivateDash");
    // Greys the button right after the press; the loop enables it again on a later pass if a video
    // is ready.
    showWaitingForVideo();
    // One above the coming level: a boost at level 0 sends DashX2, and one at level 3 or 4 sends
    // DashX5.
    const int TTEventIndex = nextLevel() + 1;
    showRewardedVideo(
        this, videoPlacement, [this] { raiseBoost(); }, fmt::format("DashX{}", TTEventIndex));
}

void UIDashboard::OnCloseButtonClick() {
    playButtonSound();
    cancelLater(buttonLoopKey);
    PanelManager::instance()->CloseCurrentPanelWithAnim();
    SDKSupervisorDemo::GADesignEvent("IncomePower_Close");
}

void UIDashboard::ChangeNeedle() {
    // The completion handler holds the needle's animation and not the panel, and restarts the clip
    // once the swing is over.
    Tween::localRotation(needleImage, needleAngle(), needleSeconds)
        .ease(Ease::InOutCubic)
        .onComplete([needle = _needleAnimation] { needle->play(); });
}

void UIDashboard::raiseBoost() {
    // Sent before the buff is added, so the number comes from the level the video was watched at:
    // level 1 sends IncomePower_x2Ads.
    SDKSupervisorDemo::GADesignEvent(fmt::format("IncomePower_x{}Ads", boost().mlevel + 1), {"2"});
    factoryMap().AddDefineBuff("CashX2");
    profitTimeText->text(factoryMap().timeTextBuffADS);
    ChangeNeedle();
}

void UIDashboard::showWaitingForVideo() {
    setUsable(ADSPlayButton, false);
    adsButtonText->text(localized("Loading..."));
}

float UIDashboard::needleAngle() const {
    if (angleArrays.empty())
        return 0;
    // Levels beyond the stored angles use the last one: with three angles, level 4 reads index 2.
    return angleArrays[std::clamp(boost().mlevel, 0, static_cast<int>(angleArrays.size()) - 1)];
}

} // namespace scrapline
