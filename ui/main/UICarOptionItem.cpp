/*
 * Shows one vehicle kind and sells its next level. UpdateContent() redraws everything from the
 * record, with stars and bar worked out from the level thresholds in GameDataUtils. Pressing the
 * button starts the flashing and then the base class's handling of the press; UpgradesEvent()
 * compares the level before and after to notice a new star. A free level takes a separate path
 * through a rewarded video.
 */
#include "ui/main/UICarOptionItem.h"

#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/main/MainScreenKit.h"
#include "ui/panels/ScreenKit.h"

#include <algorithm>

namespace scrapline {

namespace {

/// A car is sold as nine small pieces.
constexpr int piecesPerCar = 9;
/// Grey alone would pass for silver.
constexpr Color unearnedStar{0.5f, 0.5f, 0.5f, 1};
constexpr int freeLevelPlacement = 102;
constexpr float flashPeriod = 0.1f;
constexpr std::string_view flashKey = "CarTimeCounter";

// `stars` must be 0 to 3; 0 gives the plain picture and 3 the last variant.
const Sprite* pictureWithStars(const OptionData& item, int stars) {
    return std::array{item._msprite, item._msprite_lv0, item._msprite_lv1, item._msprite_lv2}[stars];
}

} // namespace

void UICarOptionItem::OnCreate() {
    UIOptionItem::OnCreate();
    _greenBtnIcon = packSprite("greenBtn");
    _stars = {bind<Image>("Level/StartList/Start0"), bind<Image>("Level/StartList/Start1"),
              bind<Image>("Level/StartList/Start2")};
    _levelfillImg = bind<Image>("Bar/Fill");
    flashAniamtion = animationsBelow(bind("ItemAnimation"));
    _BarTran = bind("Bar");
    _levelLvTex = bind<Text>("Level/Text");
}

void UICarOptionItem::UpdateContent(const OptionData& item) {
    showTitle(item, GameDataUtils::_languageInfor.VehicleInfor);
    _LebelScend->text(moneyText(item._mlebelPrice * piecesPerCar));
    _levelLvTex->text("LV" + std::to_string(item._mPromotionLevel));
    showProgress(item);
    showPurchaseState(item);
    ImageBtn->sprite(item.isLock ? _greenBtnIcon : buttonNormal);
    if (item.isLock)
        showUnlockLevel();
    else
        _LebelBtnText->text(moneyText(item._mlebelBtntext));
}

void UICarOptionItem::showProgress(const OptionData& item) {
    const int level = item.isLock ? 0 : item._mPromotionLevel;
    const auto levels = GameDataUtils::starLevels(indexID);
    // Counts the thresholds at or below the level: with 10, 25 and 50, level 25 gives two stars
    // and level 24 one.
    const int stars = static_cast<int>(std::ranges::upper_bound(levels, level) - levels.begin());
    for (int star = 0; star < std::ssize(_stars); ++star) {
        // Set for earned stars as well, since an earlier update may have left them grey.
        setGrey(_stars[star], star >= stars);
        _stars[star]->color(star >= stars ? unearnedStar : Color());
    }
    showPicture(item.isLock ? ICON_Unlock : pictureWithStars(item, stars));

    _BarTran->active(!item.isLock);
    // Past the last threshold there is no next one to read, so the bar is simply full.
    if (stars == std::ssize(levels)) {
        _levelfillImg->fillAmount(1);
    } else {
        const int lastStar = stars > 0 ? levels[stars - 1] : 0;
        // The share of the way from the last star to the next: with thresholds 10 and 25, level 16
        // fills (16 - 10) / (25 - 10) = 0.4.
        _levelfillImg->fillAmount(static_cast<float>(level - lastStar) / static_cast<float>(levels[stars] - lastStar));
    }
}

void UICarOptionItem::ItemAddEventTrigger() {
    GameController::RemoveEventTrigger(_btn->bind<EventTrigger>());
    listenToButton([this] { OnCarItemPointDown(); });
}

void UICarOptionItem::OnCarItemPointDown() {
    // A flash from the previous press may still be scheduled; left alone, it would go on beside
    // the new series once `isup` is false again.
    cancelLater(flashKey);
    // Before the purchase, which may leave the button unusable.
    if (_btn->interactable()) {
        isup = false;
        CarTimeCounter();
    }
    OnItemPointDown();
}

void UICarOptionItem::CarTimeCounter() {
    // Checked on each pass, so the series ends by itself after the release or when the button
    // becomes unusable.
    if (isup || !_btn->interactable())
        return;
    playFirstIdle(flashAniamtion);
    runLater(this, flashPeriod, std::bind_front(&UICarOptionItem::CarTimeCounter, this), flashKey);
}

void UICarOptionItem::UpgradesEvent() {
    const int levelBefore = _CurrentItem._mPromotionLevel;
    // The purchase refreshes the list, and with it `_CurrentItem`.
    UIOptionItem::UpgradesEvent();
    // An unchanged level means that nothing was bought.
    if (_CurrentItem._mPromotionLevel == levelBefore)
        return;
    const auto levels = GameDataUtils::starLevels(indexID);
    // Only a level that equals a threshold earns the popup: with 10 and 25, reaching 25 matches
    // `star` 1 and shows the picture with two stars.
    for (int star = 0; star < std::ssize(levels); ++star)
        if (levels[star] == _CurrentItem._mPromotionLevel)
            factoryMap().PlayUpgradeAnimation(pictureWithStars(_CurrentItem, star + 1), star);
}

void UICarOptionItem::FreeUpgrades() {
    UIOptionItem::FreeUpgrades();
    if (!videoReady())
        return;
    const auto grantLevel = [this] {
        factoryMap().BuyOrUpgrateItemBall(indexID, true);
        // Positions start at 0, so -1 matches no row and ends the free offer.
        factoryMap().CurrentFreeCarIndex = -1;
    };
    showRewardedVideo(this, freeLevelPlacement, grantLevel, "UpgradeCar");
}

} // namespace scrapline
