/*
 * Fills the gift panel from two sources: the bundle its opener hands to InitGameGiftInfo, and the
 * globally selected bundle whenever the UpdateGiftItemInfo event fires. Both go through
 * showBundle, so the labels are written in one place, while OnFrame copies the countdown text from
 * the factory map.
 */
#include "ui/panels/UIGameGift.h"

#include "data/GameDataUtils.h"
#include "engine/ui/Text.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>

namespace scrapline {

void UIGameGift::OnCreate() {
    timeText = bind<Text>("Panel/Countdown/Text");
    bindButton(this, "Panel/Close", [] {
        playButtonSound();
        PanelManager::instance()->CloseCurrentPanelWithAnim();
    });
    CEventMonitor<CEventObj>::AddKeyEventListener("UpdateGiftItemInfo", {this, &UIGameGift::showCurrentBundle});
}

void UIGameGift::OnFrame() {
    timeText->text(factoryMap().gameGiftTime);
}

void UIGameGift::InitGameGiftInfo(const GiftsItemsData& giftInfo, bool timeTextActive) {
    showBundle(giftInfo);
    bind("Panel/Countdown")->active(timeTextActive);
    timeText->text(factoryMap().gameGiftTime);
}

void UIGameGift::showBundle(const GiftsItemsData& bundle) {
    constexpr int hoursPerDay = 24;
    bind<Text>("Panel/Diamonds/Text")->text(fmt::format("+{}", bundle.GemNumb));
    // FastCash is held in days and shown in hours: 2 reads as +48H.
    bind<Text>("Panel/FastCash/Text")->text(fmt::format("+{}H", bundle.FastCash * hoursPerDay));
    bind<Text>("Panel/Boost/Text")->text(fmt::format("X{}", bundle.Boost));
    bind<Text>("Panel/ListPrice")->text(bundle.ShowPrices);
    bind<Text>("Panel/Price/Text")->text(bundle.Prices);
}

void UIGameGift::showCurrentBundle() {
    const auto& bundles = GameDataUtils::mineGiftData.items;
    // Checked at both ends, so an index outside the list leaves the labels as they were.
    if (GameDataUtils::giftID >= 0 && GameDataUtils::giftID < std::ssize(bundles))
        showBundle(bundles[GameDataUtils::giftID]);
}

} // namespace scrapline
