/*
 * Runs the panel that slides in with the four tabs: shop, boosts, upgrades and vehicles. A press
 * first lets the side menu close, then slides the panel in if needed, covers the tab shown before
 * and uncovers the new one. Which tab is shown is kept nowhere but in the masks: the shown tab's
 * mask lets touches through. Closing reverses the slide, and the list is hidden only after the
 * panel has left.
 */
#include "data/GameDataUtils.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CEventObj.h"
#include "presentation/HexColor.h"
#include "presentation/QuibTweenAlpha.h"
#include "presentation/QuibTweenRectTranPosition.h"
#include "ui/main/CustonScrollCtrl.h"
#include "ui/main/MainScreenKit.h"
#include "ui/main/UIMainFactory.h"
#include "ui/panels/ScreenKit.h"

#include <algorithm>

namespace scrapline {

namespace {

/// In tab order. The name is that of the tab's object and the key of its title.
constexpr struct {
    // `refreshKey` is the event announced to refresh the tab's list, on a press and on a change of
    // language.
    std::string_view name, refreshKey;
} tabKinds[] = {
    {"Shop", "ShopCustonScrollCtrl"},
    {"Boost", "UpdataBootScrollItem"},
    {"Upgrades", "UpdataPatrsScrollItem"},
    {"Vehicle", "UpdataBallScrollItem"},
};

constexpr std::string_view chooseColor = "AFD252FF", nromal = "878787FF";
constexpr float boostTipPeriod = 1;

/// A list that is covered, or off the screen, is not drawn.
void drawList(RecycledList* list, bool drawn) {
    // Only the alpha changes. The object stays active, and the mask deals with the touches.
    list->bind<CanvasGroup>()->alpha = drawn ? 1 : 0;
}

} // namespace

void UIMainFactory::bindTabs() {
    propertyPanel = bind<QuibTweenRectTranPosition>("UIRL/CommodityPanelGroup/PropertyPanel");
    propertyCloseButtonBody = propertyPanel->bind("CloseButton");
    propertyCloseImage = propertyPanel->bind<Image>("CloseButton/TurnBack");
    propertyCloseButton = propertyPanel->bind<QuibTweenAlpha>("CloseButton/TurnBack");
    propertyCloseButtonBG = propertyPanel->bind<QuibTweenAlpha>("GreenGlow/Image");
    propertyCloseButtonBG2 = propertyPanel->bind<QuibTweenAlpha>("GreenGlow/ImageBG");
    // The index serves both `tabKinds` and `_tabs`, so the table must keep the order of TabIndex.
    for (int index = 0; index < TabCount; ++index) {
        Tab& tab = _tabs[index];
        tab.root = propertyPanel->bind(tabKinds[index].name);
        tab.button = tab.root->bind("Button_Settings");
        tab.title = tab.button->bind<Text>("Text_Title");
        tab.list = tab.root->bind<RecycledList>("Panel_Settings");
        tab.mask = tab.root->bind<Image>("Panel_Settings/Mask");
    }
    // The same object as the vehicle tab's list, bound here for its other component, which the
    // tutorial uses.
    vehicleScrollCtrl = propertyPanel->bind<CustonScrollCtrl>("Vehicle/Panel_Settings");
    const auto markOf = [this](TabIndex index) { return _tabs[index].button->bind("ICON_Exclamation"); };
    shopRedPoint = markOf(ShopTab);
    _boostTipsOBJ = markOf(BoostTab);
    UpgradesExclamation = markOf(UpgradesTab);
    VehicleExclamation = markOf(VehicleTab)->bind<Image>();
    // Must follow the loop above, which binds the tab buttons.
    initAllEventTrigger();
    onPress(propertyCloseButtonBody, &UIMainFactory::OnPropertyPanelCloseBtn);
}

void UIMainFactory::initAllEventTrigger() {
    for (int index = 0; index < TabCount; ++index)
        initEventByTranName(_tabs[index].button, [this, index] { onTabPressed(index); });
}

void UIMainFactory::initEventByTranName(SceneObject* widget, Callback callback) {
    onPointerDown(widget, std::move(callback));
}

void UIMainFactory::initEventByTranName(SceneObject* widget, std::string_view) {
    onPointerDown(widget, [] {});
}

void UIMainFactory::initEventByTranName(SceneObject* widget, Callback callback, const Callback&) {
    onPointerDown(widget, std::move(callback));
}

void UIMainFactory::onTabPressed(int index) {
    // The tutorial leaves only the tab it points at usable.
    if (GameDataUtils::IsinGuidance && index != VehicleTab)
        return;
    playButtonSound();
    // Runs at once if the side menu is shut, otherwise after it has slid away. The refresh is
    // announced once the tab is uncovered.
    OnChainButtonClick([this, index] {
        MovingRectCheck(index);
        announce(tabKinds[index].refreshKey);
    });
}

void UIMainFactory::MovingRectCheck(int index) {
    if (!AlreadyOpenRectPanel)
        slidePanel(true);
    // The old tab must be covered before the new one is uncovered. With two masks open shownTab
    // would return the first in tab order, perhaps the wrong one. Pressing the shown tab again
    // covers and uncovers it, so it stays.
    if (const Tab* shown = shownTab())
        RectPlayOpen(*shown);

    const Tab& tab = _tabs[index];
    tab.root->moveToLastSibling();
    changeTextColor(index);
    tab.list->ReductionContentRectTransform();
    tab.list->object()->siblingIndex(0);
    // This is what marks the tab as shown for shownTab.
    tab.mask->raycastTarget(false);
    drawList(tab.list, true);
}

// Covers a tab: its mask takes the touches and its list is no longer drawn.
void UIMainFactory::RectPlayOpen(const Tab& tab) {
    tab.list->ReductionContentRectTransform();
    tab.mask->raycastTarget(true);
    drawList(tab.list, false);
}

// An index that matches no tab, such as TabCount, takes the highlight from all of them.
void UIMainFactory::changeTextColor(int index) {
    for (int each = 0; each < TabCount; ++each) {
        _tabs[each].title->color(HexColor::HexToColor(each == index ? chooseColor : nromal));
        _tabs[each].button->bind("Chosen")->active(each == index);
    }
}

// Opens the shop directly, without the button sound, the tutorial check or the wait for the side
// menu of onTabPressed.
void UIMainFactory::OpenShopPlane() {
    MovingRectCheck(ShopTab);
}

void UIMainFactory::OnPropertyPanelCloseBtn() {
    // Several places ask for the panel to close, so a call while it is already shut must not
    // restart the slide.
    if (!AlreadyOpenRectPanel)
        return;
    slidePanel(false);
    // The list stays drawn while the panel slides out, and is hidden at the end.
    propertyPanel->OnComplete = [this] {
        UpdateOperationLayout();
        propertyPanel->removeTween();
    };
    changeTextColor(TabCount);
}

void UIMainFactory::slidePanel(bool in) {
    // Changes as the slide starts, not when it ends, so a press during the slide already sees the
    // new state.
    AlreadyOpenRectPanel = in;
    propertyCloseImage->raycastTarget(in);
    // One choice of direction for the panel and its three fades keeps them in step.
    const auto play = in ? &BaseTweener::PlayForward : &BaseTweener::PlayReverse;
    std::invoke(play, *propertyPanel);
    for (QuibTweenAlpha* fade : {propertyCloseButton, propertyCloseButtonBG, propertyCloseButtonBG2})
        std::invoke(play, fade);
}

// Leaves the mask open, so the tab still counts as shown and the next MovingRectCheck covers it.
void UIMainFactory::UpdateOperationLayout() {
    // A tab may have been pressed while the panel slid out.
    if (const Tab* shown = shownTab(); shown && !AlreadyOpenRectPanel) {
        shown->list->object()->siblingIndex(1);
        drawList(shown->list, false);
    }
}

// Returns null when each mask takes touches, so callers have to check.
const UIMainFactory::Tab* UIMainFactory::shownTab() const {
    const auto shown = std::ranges::find_if(_tabs, [](const Tab& tab) { return !tab.mask->raycastTarget(); });
    return shown != _tabs.end() ? &*shown : nullptr;
}

void UIMainFactory::localizeTabs() {
    for (int index = 0; index < TabCount; ++index) {
        _tabs[index].title->text(localized(tabKinds[index].name));
        // The lists are asked to refresh together with the titles.
        announce(tabKinds[index].refreshKey);
    }
}

void UIMainFactory::ShowUpgradesExclamation(const CEventObj* mark) {
    UpgradesExclamation->active(mark && mark->iShow);
}

void UIMainFactory::ShowVehicleExclamation(const CEventObj* mark) {
    // A missing event object hides the mark.
    const bool shows = mark && mark->iShow;
    VehicleExclamation->object()->active(shows);
    if (shows)
        VehicleExclamation->sprite(packSprite(mark->isUnlock ? "ICON_TipsBall" : "ICON_Exclamation"));
}

void UIMainFactory::LoopUpdateBoostTips() {
    // One boost off its cool-down is enough: with FastCashCD at 0 and FreeDiamondCD at 300 the
    // mark shows, provided a video is ready.
    const bool freeBoostWaits = GameDataUtils::FastCashCD <= 0 || GameDataUtils::FreeDiamondCD <= 0;
    _boostTipsOBJ->active(freeBoostWaits && videoReady());
    schedule(&UIMainFactory::LoopUpdateBoostTips, boostTipPeriod, "LoopUpdateBoostTips");
}

} // namespace scrapline
