/*
 * Shows a vehicle before and after a ten-level upgrade and takes the player's choice of payment.
 * ShowLevelUpgradePanel fills the view and keeps index, worth and cost for takeOffer, which either
 * buy button reaches, the video one through a callback. takeOffer passes them to the factory map
 * and then shows the result through HideLevelUpgradePanel, which closes the panel after a delay.
 * Meanwhile CheckVedioState renews itself every second under pollKey.
 */
#include "ui/panels/UILevelUpgrade.h"

#include "data/GameDataUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelManager.h"
#include "framework/VexaTextureManage.h"
#include "simulation/MapRoot.h"
#include "ui/panels/AnimatedPanel.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {
namespace {

constexpr int videoPlacement = 10;
constexpr float diamondPrice = 10;
constexpr float resultSeconds = 1.5f;
constexpr std::string_view pollKey = "CheckVedioState";

std::string worthText(const BigInt& worth) {
    constexpr int digitGroups = 2;
    return "$" + GameDataUtils::getUnitSpaceString(worth, digitGroups);
}

} // namespace

void UILevelUpgrade::OnCreate() {
    ADSButton = bindButton(this, "Panel_Select/ADSButton", [this] { OnADSButtonClick(); });
    diamondButton = bindButton(this, "Panel_Select/DiamondButton", [this] { OnDiamondButtonClick(); });
    bindButton(this, "Panel_Select/CloseButton", [this] { OnCloseButtonClick(); });
    greyFreeText = ADSButton->bind<Text>("com/Text");
    Panel_Select = bind("Panel_Select");
    commonLevelImage = Panel_Select->bind<Image>("CommonImage");
    strongerLevelImage = Panel_Select->bind<Image>("StrongerImage");
    strongthLevelImage = bind<Image>("StrongerLevelUp");
    commonLevelText = commonLevelImage->bind<Text>("Text");
    strongerLevelText = strongerLevelImage->bind<Text>("Text");
    strongthLevelText = strongthLevelImage->bind<Text>("Text");
    onVideoEnd(this, [this] {
        cancelLater(pollKey);
        CheckVedioState();
    });
}

void UILevelUpgrade::ShowLevelUpgradePanel(int Index, const BigInt& currentMoney, const BigInt& UpgradedMoney,
                                           const BigInt& nextLevelMoney) {
    cancelLater(pollKey);
    CheckVedioState();
    InitLevelUpSelectPanel(Index, currentMoney, UpgradedMoney);
    _UpgradedIndex = Index;
    _nextLevelMoney = nextLevelMoney;
    // The names run against the contents: the Price field holds the worth after the upgrade, the
    // Money field its cost. takeOffer passes worth, then cost.
    _nextLevelPrice = UpgradedMoney;
}

void UILevelUpgrade::CheckVedioState() {
    setUsable(ADSButton, videoReady());
    greyFreeText->text(videoReady() ? "FREE" : "Loading");
    // Runs on even when a video is ready, so the button follows later changes. A direct call
    // starts a new chain, hence the cancelLater before it.
    runLater(
        this, 1, [this] { CheckVedioState(); }, pollKey);
}

void UILevelUpgrade::InitLevelUpSelectPanel(int Index, const BigInt& currentMoney, const BigInt& UpgradedMoney) {
    // Ten diamonds are enough, nine grey the button.
    setUsable(diamondButton, GameDataUtils::_currentDiamond() >= diamondPrice);
    // Sprite names count from 1: Index 0 loads Car1.
    const Sprite* picture = VexaTextureManage::getInstance()->LoadAtlasSprite(
        EnumUtils::GetTexturePackPath(TexturePackPath::WorldCarTexGroup), "Car" + std::to_string(Index + 1));
    for (Image* vehicle : {commonLevelImage, strongerLevelImage, strongthLevelImage})
        vehicle->sprite(picture);
    commonLevelText->text(worthText(currentMoney));
    strongerLevelText->text(worthText(UpgradedMoney));
    strongthLevelText->text(strongerLevelText->text());
}

void UILevelUpgrade::HideLevelUpgradePanel(float timer) {
    // With 0 this brings the selection view back, so the next opening does not start on the
    // result.
    showResult(timer > 0);
    if (timer > 0) {
        runLater(this, timer, [this] { HideLevelUpgradePanel(0); });
        return;
    }
    // While a video or the result showed, the panel may have been closed, or covered by the offline income.
    if (isTopPanel(object())) {
        cancelLater(pollKey);
        PanelManager::instance()->CloseCurrentPanel();
    } else if (running()) {
        // Still open but covered: the result shows for another 1.5 seconds and the closing is
        // tried again, until the panel is on top or no longer running.
        HideLevelUpgradePanel(resultSeconds);
    }
}

void UILevelUpgrade::OnADSButtonClick() {
    showRewardedVideo(this, videoPlacement, [this] { takeOffer(Payment::Video); });
}

void UILevelUpgrade::OnDiamondButtonClick() {
    takeOffer(Payment::Diamonds);
}

void UILevelUpgrade::OnCloseButtonClick() {
    HideLevelUpgradePanel(0);
}

void UILevelUpgrade::takeOffer(Payment payment) {
    // The payment travels as a number, Video as 0 and Diamonds as 1, so the order of the enum
    // matters.
    factoryMap().FreetoUpgradeBall10Time(_UpgradedIndex, _nextLevelPrice, _nextLevelMoney, static_cast<int>(payment));
    HideLevelUpgradePanel(resultSeconds);
}

void UILevelUpgrade::showResult(bool shown) {
    bind("Stage")->active(shown);
    strongthLevelImage->object()->active(shown);
    Panel_Select->active(!shown);
}

} // namespace scrapline
