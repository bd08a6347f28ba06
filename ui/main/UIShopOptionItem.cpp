/*
 * Runs the shop's two giveaway rows. A refill of the gift row shows either the countdown or a gift
 * whose variant, plain or for a video, is drawn once and kept in GameDataUtils until the gift is
 * granted. While a video is needed, a timer keeps the button in step with its readiness. A click
 * either grants at once or plays the video and pays in its callback; grant then resets the
 * variant, starts the cooldown and announces the change.
 */
#include "ui/main/UIShopOptionItem.h"

#include "data/GameDataUtils.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

struct UIShopOptionItem::Gift {
    std::string_view title, buttonKey;
    float diamonds;
    int secondsOfIncome;

    static const Gift plain, forVideo;
};

// The title spells out the numbers beside it: 10 diamonds and 3600 seconds of income, which is one
// hour.
const UIShopOptionItem::Gift UIShopOptionItem::Gift::plain{"10+1H", "Get", 10, 3600};
const UIShopOptionItem::Gift UIShopOptionItem::Gift::forVideo{"15+2H", "ADS", 15, 7200};

namespace {

constexpr int giftCoolDown = 3600, giftPlacement = 0;
// Compared with a draw that starts at 0, so 0, 1, 2 and 3 ask for a video.
constexpr int videoGiftsInTen = 4;
constexpr int freeDiamonds = 10, freeDiamondsPlacement = 8;
constexpr float videoCheckPeriod = 1;

/// Once for each gift. A player's first never needs a video.
void drawGiftVariant() {
    // A missing entry counts as a first use, just like one that is still true.
    // HandleLebleSecondText sets it to false once a gift has been granted.
    const auto firstUse = GameDataUtils::shopPurchaseState.find("Gift");
    if (firstUse == GameDataUtils::shopPurchaseState.end() || firstUse->second)
        GameDataUtils::isVideo = false;
    else if (!GameDataUtils::isRequiredGift)
        GameDataUtils::isVideo = Random::range(0, 10) < videoGiftsInTen;
    // Keeps the draw: a later refill of the row finds this set and leaves isVideo alone, until
    // grant clears it.
    GameDataUtils::isRequiredGift = true;
}

} // namespace

bool UIShopOptionItem::isGift() const {
    return _CurrentItem._mStrID == "Gift";
}

void UIShopOptionItem::UpdateContent(const OptionData& item) {
    showOffer(item);
    // A timer left from the previous record would go on switching the button, for example making
    // it usable while a gift is cooling down.
    videoDisposable.dispose();
    const bool forVideo = item._mStrID == "FreeGem";
    showTipInsteadOfText(forVideo);
    if (isGift()) {
        HandleShopGift();
        return;
    }
    _lebel->text(item._mlebel);
    _LebelScend->text(item._mScnedLabel);
    _LebelBtnText->text(item._mButtonText);
    setButtonUsable(!forVideo || videoReady());
    // Like the gift's advert variant, the button follows whether a video is ready, so that it looks usable only when
    // it is.
    if (forVideo)
        LoopVideoButton();
}

void UIShopOptionItem::HandleShopGift() {
    _LebelScend->text("");
    // Returns before the draw, so the next gift's variant is settled at the first refill after the
    // cooldown.
    if (GameDataUtils::shopGiftColdTime > 0) {
        _lebel->text(Gift::plain.title);
        _LebelBtnText->text(factoryMap().shopGiftTimeStr);
        setButtonUsable(false);
        return;
    }
    drawGiftVariant();
    const Gift& gift = GameDataUtils::isVideo ? Gift::forVideo : Gift::plain;
    _lebel->text(gift.title);
    _LebelBtnText->text(localized(gift.buttonKey));
    setButtonUsable(!GameDataUtils::isVideo || videoReady());
    if (GameDataUtils::isVideo)
        LoopVideoButton();
}

void UIShopOptionItem::LoopVideoButton() {
    // Replaces the timer of an earlier call, so that a row does not keep two.
    videoDisposable.dispose();
    videoDisposable = Timers::interval(this, videoCheckPeriod, [this] { setButtonUsable(videoReady()); });
}

// Rewrites the countdown alone. At zero it stops, and the button and the next gift wait for a
// refill through HandleShopGift.
void UIShopOptionItem::OnFrame() {
    if (GameDataUtils::shopGiftColdTime > 0 && isGift())
        _LebelBtnText->text(factoryMap().shopGiftTimeStr);
}

// Relies on HandleShopGift keeping the button unusable during the cooldown, because isVideo is
// false after a grant and the first branch would match. With no video ready, a row that needs one
// does nothing beyond the sound and the flag.
void UIShopOptionItem::OnBtnClick() {
    playButtonSound();
    GameDataUtils::isShowStop = true;
    if (isGift() && !GameDataUtils::isVideo) {
        SDKSupervisorDemo::GADesignEvent_NoKey("Shop_FreeGem02_Normal_Click");
        grant(Gift::plain);
    } else if (isGift() && videoReady()) {
        watchForGift();
    } else if (_CurrentItem._mStrID == "FreeGem" && videoReady()) {
        watchForDiamonds();
    }
}

void UIShopOptionItem::watchForGift() {
    SDKSupervisorDemo::GADesignEvent_NoKey("Shop_FreeGem02_Ads_Click");
    showRewardedVideo(this, giftPlacement, [this] {
        SDKSupervisorDemo::GADesignEvent_NoKey("Shop_FreeGem02_Ads_Complete");
        grant(Gift::forVideo);
    });
}

// Unlike grant, this starts no cooldown and leaves the first-use entry alone.
void UIShopOptionItem::watchForDiamonds() {
    SDKSupervisorDemo::GADesignEvent("Shop_FreeGem_Click");
    showRewardedVideo(this, freeDiamondsPlacement, [this] {
        changeDiamonds(freeDiamonds);
        SDKSupervisorDemo::GADesignEvent("Shop_FreeGem_Ads", {"2"});
        ShowDiamondAnimation();
    });
}

void UIShopOptionItem::grant(const Gift& gift) {
    // Both are cleared together, so the next gift gets a fresh draw.
    GameDataUtils::isRequiredGift = GameDataUtils::isVideo = false;
    changeDiamonds(gift.diamonds);
    ShowDiamondAnimation();
    // The income rate times the gift's seconds: at a rate of 5 the plain gift gives 18000 and the
    // one for a video 36000.
    gameController().OpenUIGather(GameController::caculateUnLuckType() * gift.secondsOfIncome);
    GameDataUtils::shopGiftColdTime = giftCoolDown;
    // The old countdown is cancelled before a new one starts, so that two do not run at once.
    cancelLater("LoopShopGiftTime");
    factoryMap().LoopShopGiftTime();
    HandleLebleSecondText();
    // Comes last, so that whoever reacts finds the cooldown and the first-use entry already
    // updated.
    announce("ShopCustonScrollCtrl");
}

void UIShopOptionItem::HandleLebleSecondText() {
    if (const auto firstUse = GameDataUtils::shopPurchaseState.find(_CurrentItem._mStrID);
        firstUse != GameDataUtils::shopPurchaseState.end())
        firstUse->second = false;
    _LebelScend->text("");
}

} // namespace scrapline
