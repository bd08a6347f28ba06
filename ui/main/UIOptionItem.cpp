/*
 * Fills a list row from its record and turns presses on the buy button into purchases.
 * UpdateContent goes through showTitle first, because unlockLevel and later presses work from the
 * index stored there. A press buys once and starts a timed chain, TimeCounter for the wait and
 * then OnHoldPoint for the repeats. The chain ends when the pointer goes up or leaves, when the
 * record is at its maximum, or when the row shows another record. Subclasses reuse the helpers and
 * replace the virtual steps to suit their own kind of record.
 */
#include "ui/main/UIOptionItem.h"

#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/main/MainScreenKit.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

namespace {

/// The press itself is the first step, so the first repeat comes 0.4 s after it.
constexpr float holdStep = 0.1f;
constexpr int stepsBeforeRepeat = 5;
// At level 9 CheckFreeUpgrades returns before it touches the free button; from level 10 on it
// shows or hides it.
constexpr int firstLevelWithFreeUpgrades = 10;
/// All rows share them: there is one finger.
constexpr std::string_view waitKey = "TimeCounter", repeatKey = "OnHoldPoint";

} // namespace

void UIOptionItem::describe(Description& description) {
    BaseCell::describe(description);
    description.field("_HasFreeUpgrades", _HasFreeUpgrades);
}

void UIOptionItem::OnCreate() {
    BaseCell::OnCreate();
    _lebel = bind<Text>("Lebel");
    _LebelScend = bind<Text>("LebelScend");
    _LebelBtnText = bind<Text>("Button_Buy/Text");
    _icon = bind<Image>("ICON");
    _TipsImage = bind<Image>("Button_Buy/Image");
    _btn = bind<Button>("Button_Buy");
    ImageBtn = bind<Image>("Button_Buy/ImageBtn");

    lvup = packSprite("LvUp");
    iconLock = packSprite("ICON_Lock");
    iconUnlock = packSprite("ICON_Unlock");
    // The template's own picture is the resting one, so it is read here, before a press can
    // replace it with buttonClick.
    buttonNormal = ImageBtn->sprite();
    buttonClick = packSprite("Button_yellow");
    // The same sprite name as iconUnlock, but from another pack: this one becomes the row's
    // picture, the other the tip on the button.
    ICON_Unlock = packSprite("ICON_Unlock", TexturePackPath::WorldCarTexGroup);

    btnAnim = _btn->bind<Animation>();
    _btn->onClick.add(this, [this] { OnBtnClick(); });
    ItemAddEventTrigger();
    // Without the flag _freeBtn stays unbound, which is why CheckFreeUpgrades tests the flag
    // before it uses the button.
    if (_HasFreeUpgrades) {
        _freeBtn = bind<Button>("FreeUpgradesButton");
        freeBtnAnim = _freeBtn->bind<Animation>();
        _FreeBtnText = _freeBtn->bind<Text>("FreeUpgradesText");
        _freeBtn->onClick.add(this, [this] { FreeUpgrades(); });
    }
}

void UIOptionItem::ItemAddEventTrigger() {
    listenToButton([this] { OnItemPointDown(); });
}

void UIOptionItem::listenToButton(std::function<void()> pressed) {
    // The handlers are pointers to virtual members, so a call through `this` reaches a subclass's
    // override.
    const auto on = [this](PointerEventType type, void (UIOptionItem::*handler)()) {
        GameController::AddEventTrigger(_btn->object(), type,
                                        [this, handler](const PointerEvent&) { (this->*handler)(); });
    };
    onPointerDown(_btn->object(), std::move(pressed));
    on(PointerEventType::Up, &UIOptionItem::OnItemPointUp);
    on(PointerEventType::Exit, &UIOptionItem::OnItemPointExit);
}

Image* UIOptionItem::ButtonImage() const {
    return _btn->image();
}

void UIOptionItem::OnItemPointDown() {
    // The press arrives through an event trigger and not through onClick, so the button's own
    // state has to be tested here.
    if (!_btn->interactable())
        return;
    playButtonSound();
    btnAnim->play();
    ImageBtn->sprite(buttonClick);
    // Must be cleared before TimeCounter runs below, since that returns at once while it is set.
    isup = false;
    UpgradesEvent();
    _heldIndex = indexID;
    Count = 0;
    TimeCounter();
}

void UIOptionItem::OnItemPointUp() {
    endHold();
}

void UIOptionItem::OnItemPointExit() {
    endHold();
}

// Also runs when the pointer leaves without having pressed, hence the test of the picture. Both
// keys are cancelled because a release can fall in the wait or in the repeats.
void UIOptionItem::endHold() {
    Count = 0;
    isup = true;
    if (ImageBtn->sprite() == buttonClick)
        ImageBtn->sprite(buttonNormal);
    cancelLater(waitKey);
    cancelLater(repeatKey);
}

void UIOptionItem::TimeCounter() {
    if (isup)
        return;
    if (++Count < stepsBeforeRepeat) {
        runLater(this, holdStep, std::bind_front(&UIOptionItem::TimeCounter, this), waitKey);
        return;
    }
    Count = 0;
    OnHoldPoint();
}

// _CurrentItem is a copy, so isMAX changes here once the row has been refilled with the updated
// record. Returning without a new timer ends the repeats until the next press.
void UIOptionItem::OnHoldPoint() {
    // The wheel can scroll another record into a row that is held.
    if (isup || _CurrentItem.isMAX || indexID != _heldIndex)
        return;
    UpgradesEvent();
    runLater(this, holdStep, std::bind_front(&UIOptionItem::OnHoldPoint, this), repeatKey);
}

void UIOptionItem::UpgradesEvent() {
    factoryMap().BuyOrUpgrateItemBall(indexID, false);
}

void UIOptionItem::FreeUpgrades() {
    freeBtnAnim->play();
}

void UIOptionItem::UpdateContent(const OptionData& item) {
    showTitle(item, GameDataUtils::_languageInfor.VehicleInfor);
    _LebelScend->text(moneyText(item._mlebelPrice));
    _LebelBtnText->text(moneyText(item._mlebelBtntext));
    showPicture(item.isLock ? ICON_Unlock : item._msprite);
    showPurchaseState(item);
    // Has to follow the price, whose text it overwrites: a locked vehicle with unlock level 12
    // reads "LV.12" to a player of level 9, and shows its price from level 12 on.
    if (item.isLock && GameDataUtils::_currentLevel() < unlockLevel())
        showUnlockLevel();
}

void UIOptionItem::showTitle(const OptionData& item, const TextMap<std::string>& titles) {
    _CurrentItem = item;
    indexID = item._indexID;
    // A name without an entry in the table is shown as it stands.
    const auto title = titles.find(item._mlebel);
    _lebel->text(title != titles.end() ? title->second : item._mlebel);
}

void UIOptionItem::showPicture(const Sprite* picture, float scale) {
    _icon->sprite(picture);
    // Without a picture the image is hidden and keeps its former size.
    _icon->enabled(picture != nullptr);
    if (picture)
        _icon->object()->sizeDelta(picture->nativeSize() * scale);
}

void UIOptionItem::showPurchaseState(const OptionData& item) {
    // An upgrade outranks a lock: a record with both flags set shows lvup.
    _TipsImage->sprite(item.IsUpgrades ? lvup : item.isLock ? iconLock : iconUnlock);
    _btn->interactable(!item.isNeedGery);
    setGrey(_LebelBtnText, item.isNeedGery);
    setGrey(ImageBtn, item.isNeedGery);
    // A row can turn grey while it is held, so the pressed picture is taken off here without
    // waiting for the release.
    if (item.isNeedGery)
        ImageBtn->sprite(buttonNormal);
}

int UIOptionItem::unlockLevel() const {
    // Past the end of the table the level is 0, so the test in UpdateContent fails and the price
    // stays. With five entries, index 5 gives 0.
    return indexID < std::ssize(GameDataUtils::levelModelists) ? GameDataUtils::levelModelists[indexID] : 0;
}

void UIOptionItem::showUnlockLevel() {
    _LebelBtnText->text("LV." + std::to_string(unlockLevel()));
}

void UIOptionItem::CheckFreeUpgrades(const OptionData& curData, bool isCar) {
    if (!_HasFreeUpgrades || GameDataUtils::_currentLevel() < firstLevelWithFreeUpgrades)
        return;
    const int chosen = isCar ? factoryMap().CurrentFreeCarIndex : factoryMap().CurrentFreePartsIndex;
    // The offer stands in for a purchase that is blocked: the buy button must be grey, the record
    // below its maximum and a video ready.
    const bool offered = curData._indexID == chosen && curData.isNeedGery && !curData.isMAX && videoReady();
    _freeBtn->object()->active(offered);
    if (offered)
        _FreeBtnText->text(localized("FREE"));
    // Written when the offer is false too, so that a withdrawn offer clears the flag. The record's
    // index must be its position in this list.
    auto& rows = isCar ? GameDataUtils::_ballOptionData : GameDataUtils::_PartsOptionData;
    rows[curData._indexID].isHasVedio = offered;
}

} // namespace scrapline
