/*
 * Presents one random event and settles it once. ShowInit stores the text, looks the event up in
 * eventKinds, lays out the panel and opens the offer; the video, diamond and close handlers refuse
 * to run unless _offerOpen is set, and end the offer through ReSetRandom. The money event pays a
 * sum on each of these routes, multiplied for a video or diamonds, while the other kinds grant a
 * buff through a video. The video reward is paid from a callback that may run after the panel has
 * closed.
 */
#include "ui/panels/UILuck.h"

#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelManager.h"
#include "framework/VexaTextureManage.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UsageLog.h"

#include <fmt/core.h>

namespace scrapline {
namespace {

constexpr int videoPlacement = 8;
constexpr std::string_view pollKey = "loopCheckAdsShowStateLuck";
constexpr float pollSeconds = 0.1f;
constexpr std::string_view moneyKind = "FreeMoney";

// Ties an event to its analytics number, video log name and picture. name is compared with
// RandomContentText::StrID and is also what AddDefineBuff receives.
struct EventKind {
    std::string_view name;
    int number;
    std::string_view advertLogName, sprite;
    float spriteScale;
};

constexpr EventKind eventKinds[] = {
    {"4Multi", 2, "RandomEventX4", "ICON_Multi_2", 2},
    {"8Multi", 4, "RandomEventX8", "ICON_Multi_4", 2},
    {moneyKind, 3, "RandomEventCash", "doller", 0.8f},
};

// The pointer leads into the constant table, so a video callback can hold it after the panel
// closes. An unknown name gives nullptr.
const EventKind* findKind(std::string_view name) {
    for (const EventKind& kind : eventKinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

void report(int eventNumber, std::string_view step, std::initializer_list<std::string_view> arguments = {}) {
    SDKSupervisorDemo::GADesignEvent(fmt::format("RandomEvent{}_{}", eventNumber, step), arguments);
}

void payVideoReward(const EventKind& kind, const BigInt& money) {
    if (kind.name == moneyKind) {
        // The multiplier is read when the video pays, not at the tap, and truncated to a whole
        // number: 2.5 would double the sum.
        grantMoney(money * BigInt::truncate(GameDataUtils::_randomContent.FreeMoneyMulti));
        report(kind.number, "x5Click_Ads", {"2"});
    } else {
        factoryMap().AddDefineBuff(kind.name);
        report(kind.number, "Ads", {"2"});
    }
}

} // namespace

void UILuck::describe(Description& description) {
    AnimatedPanel::describe(description);
    description.field("adOnlyHeight", adOnlyHeight);
    description.field("threeChoiceHeight", threeChoiceHeight);
}

void UILuck::OnCreate() {
    Title = bind<Text>("Panel_Luck/Title");
    sendTitle = bind<Text>("Panel_Luck/Text/Text");
    MoneyText = bind<Text>("Panel_Luck/MoneyText");
    buttonNoText = bind<Text>("Panel_Luck/ButtonNo/Text (1)");
    buttonDiamondX5Text = bind<Text>("Panel_Luck/ButtonNo/Text");
    buttonADSText = bind<Text>("Panel_Luck/Button/com/Text");
    itemImage = bind<Image>("Panel_Luck/Image");
    buttonNoImage = bind("Panel_Luck/ButtonBG/Image");
    buttonADSImage = bind("Panel_Luck/ButtonBG/Image (1)");
    warnAnim = bind<Animation>("Panel_Luck/ButtonNo/Warn");
    buttonNo = bindButton(this, "Panel_Luck/ButtonNo", [this] { OnbuttonNo(); });
    buttonADS = bindButton(this, "Panel_Luck/Button", [this] { OnbuttonADS(); });
    closeBtn = bindButton(this, "Panel_Luck/Button_Close", [this] { OncloseBtn(); });
}

void UILuck::ShowInit(const RandomContentText& tex) {
    factoryMap().RandomComeAgain();
    _currentTex = tex;
    _offerOpen = true;

    const RandomContent& settings = GameDataUtils::_randomContent;
    Title->text(localized(tex.Lebel));
    sendTitle->text(localized(tex.LebelText));
    buttonNoText->text(localized("Get") + tex.Button1);
    buttonDiamondX5Text->text(fmt::format("x{}", settings.GemCount));
    buttonADSText->text(isMoneyEvent() ? localized("Get") + tex.Button2 : localized(tex.Button2));
    MoneyText->text("");
    itemImage->color({});
    Text* warning = warnAnim->bind<Text>();
    warning->text(localized("No enough gems"));
    // The last event may have closed halfway through the warning.
    warning->color(warning->color().withAlpha(0));
    closeBtn->interactable(true);

    setUsable(buttonADS, false);
    cancelLater(pollKey);
    loopCheckAdsShowStateLuck();

    // A StrID outside the table skips this block: the picture, the layout and aplaceID keep their
    // last values.
    if (const EventKind* kind = findKind(tex.StrID)) {
        aplaceID = kind->number;
        itemImage->sprite(VexaTextureManage::getInstance()->LoadAtlasSprite(
            EnumUtils::GetTexturePackPath(TexturePackPath::UIMain), kind->sprite));
        // Takes its size from the sprite, so it has to follow the assignment; the kind's scale
        // then applies on top.
        itemImage->setNativeSize();
        itemImage->object()->localScale(Vec3(kind->spriteScale));
        if (isMoneyEvent()) {
            showNoButton();
            // Held for the whole offer as the base sum: closing pays it as it is, diamonds and
            // video pay it times their multiplier.
            _money = GameController::caculateUnLuckType() * BigInt::truncate(settings.FreeMoneyTime);
            MoneyText->text(moneyText(_money));
        } else {
            HideNoButton();
        }
    }
    report(aplaceID, "WindowsAppear");
}

void UILuck::OnbuttonADS() {
    if (!_offerOpen)
        return;
    playButtonSound();
    logFirstUse(GameDataUtils::FirstUseEvent, "4", "ActivateEvent");
    report(aplaceID, isMoneyEvent() ? "x5Click" : "Click");
    playPressClip(buttonADS);
    // The sum is copied into the callback because ShowInit may overwrite _money for a new event
    // before the video ends. The panel starts to close right away, without waiting for the video.
    if (const EventKind* kind = findKind(_currentTex.StrID))
        showRewardedVideo(
            this, videoPlacement, [kind, money = _money] { payVideoReward(*kind, money); }, kind->advertLogName);
    ReSetRandom();
}

void UILuck::OnbuttonNo() {
    if (!_offerOpen)
        return;
    playButtonSound();
    playPressClip(buttonNo);
    const RandomContent& settings = GameDataUtils::_randomContent;
    // Too few diamonds leave the offer open, so the player can still choose another way. At a
    // GemCount of 30, a balance of 29 plays the warning and 30 buys.
    if (GameDataUtils::_currentDiamond() < settings.GemCount) {
        warnAnim->play();
        return;
    }
    report(aplaceID, "x8Click");
    if (isMoneyEvent()) {
        changeDiamonds(-settings.GemCount);
        grantMoney(_money * BigInt::truncate(settings.FreeMoneyMulti1));
        logDiamondsSpent("EventCash", settings.GemCount);
    }
    ReSetRandom();
}

void UILuck::OncloseBtn() {
    if (!_offerOpen)
        return;
    playButtonSound();
    playPressClip(closeBtn);
    ReSetRandom();
    report(aplaceID, "Close");
    // Closing does not turn the money down: with _money at 500 the player still gets 500.
    if (isMoneyEvent())
        grantMoney(_money);
}

void UILuck::ReSetRandom() {
    // The flag turns away taps while the closing animation plays, and buttonNo, which is not
    // disabled here, relies on it alone. Without the cancelLater below, a pending check could
    // enable the video button again.
    _offerOpen = false;
    buttonADS->interactable(false);
    closeBtn->interactable(false);
    cancelLater(pollKey);
    PanelManager::instance()->CloseCurrentPanelWithAnim();
}

void UILuck::loopCheckAdsShowStateLuck() {
    if (videoReady())
        setUsable(buttonADS, true);
    else
        runLater(
            this, pollSeconds, [this] { loopCheckAdsShowStateLuck(); }, pollKey);
}

void UILuck::HideNoButton() {
    constexpr float videoButtonY = 300, descriptionY = 0;
    arrange(false, adOnlyHeight, videoButtonY, descriptionY);
}

void UILuck::showNoButton() {
    constexpr float videoButtonY = 333, descriptionY = -85.425f;
    arrange(true, threeChoiceHeight, videoButtonY, descriptionY);
}

bool UILuck::isMoneyEvent() const {
    return _currentTex.StrID == moneyKind;
}

void UILuck::arrange(bool withDiamondButton, float frameHeight, float videoButtonY, float descriptionY) {
    SceneObject* frame = bind("Panel_Luck");
    // Keeps the width and changes the height alone. The video button and its background are
    // separate objects, so both are moved to the same y further down.
    frame->sizeDelta({frame->sizeDelta().x, frameHeight});
    buttonNo->object()->active(withDiamondButton);
    buttonNoImage->active(withDiamondButton);
    buttonADS->object()->active(true);
    buttonADS->object()->anchoredPosition({0, videoButtonY});
    buttonADSImage->anchoredPosition({0, videoButtonY});
    sendTitle->object()->anchoredPosition({0, descriptionY});
}

} // namespace scrapline
