/*
 * Shows a machine part in the row and sends both ways of raising its level, by payment and by
 * video, to the same map call, told apart by its last argument. The index stored by showTitle ties
 * a press to the part on show.
 */
#include "ui/main/UIPartsOptionItem.h"

#include "data/GameDataUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "simulation/MapRoot.h"
#include "ui/main/MainScreenKit.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

namespace {

constexpr int freeLevelPlacement = 101;

} // namespace

void UIPartsOptionItem::UpdateContent(const OptionData& item) {
    showTitle(item, GameDataUtils::_languageInfor.Upgrades);
    _LebelScend->text(numberText(item._mlebelData) + item._munitStr);
    _LebelBtnText->text(item.isMAX ? "MAX" : moneyText(item._mlebelBtntext));
    showPicture(item._msprite);
    // The badge whose object name equals the record's _mStrID is shown and the others are hidden;
    // with no match none is visible.
    for (Image* badge : bind("Badges")->getInChildren<Image>())
        badge->enabled(badge->object()->name() == item._mStrID);
    showPurchaseState(item);
    CheckFreeUpgrades(item, false);
}

void UIPartsOptionItem::UpgradesEvent() {
    factoryMap().BuyOrUpgrateItemParts(indexID, false);
}

// The button's clip plays even when no video is ready; the rest is then skipped.
void UIPartsOptionItem::FreeUpgrades() {
    UIOptionItem::FreeUpgrades();
    if (!videoReady())
        return;
    // By the time of the reward the row may show another part, and this one may have reached its cap.
    const auto grantLevel = [part = indexID] {
        // No row has index -1, so CheckFreeUpgrades withdraws the offer at the next refill, even
        // if the part was at its cap and gains nothing.
        factoryMap().CurrentFreePartsIndex = -1;
        if (!GameDataUtils::_PartsOptionData[part].isMAX)
            factoryMap().BuyOrUpgrateItemParts(part, true);
    };
    showRewardedVideo(this, freeLevelPlacement, grantLevel, "UpgradeTec");
}

} // namespace scrapline
