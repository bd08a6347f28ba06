/*
 * Draws one offer of the boost list and carries it out when clicked. UpdateContent() turns the
 * record's id into a kind, which decides the button's label, layout and usability; OnFrame() then
 * keeps the countdowns current. A click leads either to buy(), which takes diamonds at once, or to
 * one of the watchFor methods, which hand their reward to showRewardedVideo() as a callback.
 * Cool-downs and buffs are kept in GameDataUtils and the map, so they outlive the row's current
 * record.
 */
#include "ui/main/UIBoostOptionItem.h"

#include "data/GameDataUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/main/MainScreenKit.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UsageLog.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace scrapline {

// One entry for each id that is sold for diamonds. Log names are separate texts, not derived from
// the id: "CashX4" is reported as "x4Cash" and "BoostX4".
struct UIBoostOptionItem::DiamondOffer {
    std::string_view kind;
    /// The diamonds that the player must have.
    int price;
    /// The days of income that it pays; 0 for a permanent multiplier.
    int days;
    /// The stem of its analytics keys, and its name in the event log.
    std::string_view analytics, logName;

    /// Null for a kind that is not sold for diamonds.
    static const DiamondOffer* find(std::string_view kind) {
        // Static, so the pointer that find() returns stays valid after the call.
        static constexpr DiamondOffer offers[] = {
            {"FastCash24H", 50, 1, "FastCash_24h", "Cash24h"}, {"FastCash3D", 125, 3, "FastCash_3day", "Cash3d"},
            {"FastCash7D", 200, 7, "FastCash_7day", "Cash7d"}, {"CashX4", 450, 0, "x4Cash", "BoostX4"},
            {"CashX8", 825, 0, "x8Cash", "BoostX8"},           {"CashX16", 1450, 0, "x16Cash", "BosstX16"},
        };
        const auto found = std::ranges::find(offers, kind, &DiamondOffer::kind);
        return found != std::end(offers) ? found : nullptr;
    }
};

namespace {

constexpr int secondsPerDay = 86400;
constexpr int freeDiamondsPlacement = 8, freeDiamonds = 20, freeDiamondsCoolDown = 14400;
constexpr int fastCashPlacement = 9, fastCashSeconds = 7200, fastCashCoolDown = 1800;
// 7200 of 86400 seconds, about 0.083 of a day. TotalSkipSecond is counted in days here, as buy()
// also adds `days` to it.
constexpr float fastCashDays = 0.083f;
constexpr int cashBoostPlacement = 10;
/// A price stands to the right of its diamond; any other label has the middle of the button to itself.
constexpr float diamondMarkX = -55, priceX = 32;
/// Of a title with a second line below it; one without stands in the middle of its row.
constexpr float upperLineY = 36;
constexpr std::string_view refreshKey = "UpdataBootScrollItem";

} // namespace

void UIBoostOptionItem::OnCreate() {
    UIClickOptionItem::OnCreate();
    tipads = packSprite("ICON_ADS");
    tipgen = packSprite("gem");
}

void UIBoostOptionItem::UpdateContent(const OptionData& item) {
    showOffer(item);
    const std::string& id = item._mStrID;
    // Any id other than these three counts as an offer for diamonds, even one that find() does not
    // know.
    _kind = id == "FreeGem"      ? Kind::FreeGem
            : id == "FastCash2H" ? Kind::FastCash2H
            : id == "CashX2"     ? Kind::CashX2
                                 : Kind::ForDiamonds;
    const DiamondOffer* offer = DiamondOffer::find(id);
    _lebel->text(_kind == Kind::FreeGem ? item._mlebel : localized(item._mlebel));
    // Only permanent multipliers have a second line that is a language key; `offer` is null for
    // the video kinds.
    _LebelScend->text(offer && offer->days == 0 ? localized(item._mScnedLabel) : item._mScnedLabel);
    SceneObject* title = _lebel->object();
    title->anchoredPosition({title->anchoredPosition().x, item._mScnedLabel.empty() ? 0 : upperLineY});

    const bool priced = _kind == Kind::ForDiamonds;
    _TipsImage->sprite(priced ? tipgen : tipads);
    _TipsImage->object()->anchoredPosition({priced ? diamondMarkX : 0, 0});
    _LebelBtnText->object()->anchoredPosition({priced ? priceX : 0, 0});
    // Short of diamonds, the button leads to the shop.
    setButtonUsable(priced || (!isResting() && videoReady()));
    // An earlier record may have left the icon or the text hidden through showTipInsteadOfText(),
    // while a price needs both.
    if (priced) {
        _LebelBtnText->text(item._mButtonText);
        _LebelBtnText->object()->active(true);
        _TipsImage->object()->active(true);
    }
    // Shows the countdown at once instead of one frame later.
    OnFrame();
}

void UIBoostOptionItem::OnFrame() {
    if (_kind == Kind::ForDiamonds)
        return;
    showTipInsteadOfText(!isResting());
    if (isResting())
        _LebelBtnText->text(_kind == Kind::FreeGem ? factoryMap().FreeDiamondCDStr : factoryMap().timeText);
    // While the video's buff lasts, its remaining time replaces the record's second line.
    if (_kind == Kind::CashX2 && GameDataUtils::_AllBuffsList[BuffSlot::AdvertCash].duration > 0)
        _LebelScend->text(factoryMap().timeTextBuffADS);
}

// CashX2 has no cool-down, so such a row never rests.
bool UIBoostOptionItem::isResting() const {
    return (_kind == Kind::FreeGem && GameDataUtils::FreeDiamondCD > 0) ||
           (_kind == Kind::FastCash2H && GameDataUtils::FastCashCD > 0);
}

void UIBoostOptionItem::OnBtnClick() {
    playButtonSound();
    // The button keeps its look until the next refresh, also when the video has been used up meanwhile.
    if (_kind != Kind::ForDiamonds && (isResting() || !videoReady()))
        return;
    switch (_kind) {
    case Kind::FreeGem: watchForDiamonds(); break;
    case Kind::FastCash2H: watchForFastCash(); break;
    case Kind::CashX2: watchForCashBoost(); break;
    case Kind::ForDiamonds:
        // A refused purchase has already opened the shop and skips the announcement below.
        if (const DiamondOffer* offer = DiamondOffer::find(_CurrentItem._mStrID); offer && !buy(*offer))
            return;
        break;
    }
    announce("UpGentext");
}

bool UIBoostOptionItem::buy(const DiamondOffer& offer) {
    // Logged before the balance is checked, so clicks without enough diamonds count too; the
    // success event follows only after the check.
    SDKSupervisorDemo::GADesignEvent(fmt::format("{}_Click", offer.analytics));
    if (GameDataUtils::_currentDiamond() < static_cast<float>(offer.price)) {
        announce("OpenShopPlane");
        return false;
    }
    SDKSupervisorDemo::GADesignEvent(fmt::format("{}_Success", offer.analytics));
    // What is paid is what the button says.
    int price = offer.price;
    const std::string& label = _CurrentItem._mButtonText;
    // A label that does not begin with a number leaves `price` untouched, so the table's price
    // applies.
    std::from_chars(label.data(), label.data() + label.size(), price);
    GameDataUtils::_currentDiamond(GameDataUtils::_currentDiamond() - static_cast<float>(price));
    logDiamondsSpent(offer.logName, static_cast<float>(price));
    if (offer.days == 0) {
        factoryMap().AddDefineBuff(offer.kind);
    } else {
        GameDataUtils::TotalSkipSecond += static_cast<float>(offer.days);
        // "FastCash3D" pays the income times 3 * 86400 = 259200.
        gameController().OpenUIGather(GameController::caculateUnLuckType() * (offer.days * secondsPerDay));
    }
    return true;
}

void UIBoostOptionItem::watchForDiamonds() {
    SDKSupervisorDemo::GADesignEvent("Shop_FreeGem_Click");
    const auto grant = [this] {
        // Taken before the change, because the log entry below is given the old balance.
        const float SaveCurrentDiamond = GameDataUtils::_currentDiamond();
        changeDiamonds(freeDiamonds);
        // Set before the announcement, so that a refreshed row already finds itself resting.
        GameDataUtils::FreeDiamondCD = freeDiamondsCoolDown;
        factoryMap().LoopFreeDiamondCD();
        announce(refreshKey);
        SDKSupervisorDemo::GADesignEvent("Shop_FreeGem_Ads", {"2"});
        logDiamondsGained("boost", SaveCurrentDiamond, "boost");
        ShowDiamondAnimation();
    };
    showRewardedVideo(this, freeDiamondsPlacement, grant, "Gem");
}

void UIBoostOptionItem::watchForFastCash() {
    SDKSupervisorDemo::GADesignEvent("FashCash2h_Click");
    // The income is captured at the click, so a change while the video runs does not alter the
    // reward.
    const auto grant = [income = GameController::caculateUnLuckType()] {
        gameController().OpenUIGather(income * fastCashSeconds);
        GameDataUtils::FastCashCD = fastCashCoolDown;
        factoryMap().LoopFastCashCD();
        announce(refreshKey);
        GameDataUtils::TotalSkipSecond += fastCashDays;
        SDKSupervisorDemo::GADesignEvent("FashCash2h_Ads", {"2"});
    };
    showRewardedVideo(this, fastCashPlacement, grant, "FashCash2h");
}

void UIBoostOptionItem::watchForCashBoost() {
    SDKSupervisorDemo::GADesignEvent("x2Cash_Click");
    showRewardedVideo(this, cashBoostPlacement, [] {
        factoryMap().AddDefineBuff("CashX2");
        announce(refreshKey);
        SDKSupervisorDemo::GADesignEvent("x2Cash_Ads", {"2"});
    });
}

} // namespace scrapline
