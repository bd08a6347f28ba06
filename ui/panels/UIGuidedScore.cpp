/*
 * Runs the rating prompt as a set of pages, with showPage as the one place that switches them. A
 * released star goes through showStars, which lights the row and picks the page: five stars offer
 * the store, fewer the suggestion form. The ways out, dismissing, rating and sending, meet in
 * RestSetOnly, which closes the panel and later clears isShowGuidedScore, the flag that OnShow
 * set. _isOnSetting keeps the analytics events and the close count out of a prompt opened on
 * request.
 */
#include "ui/panels/UIGuidedScore.h"

#include "data/GameDataUtils.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelManager.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>

namespace scrapline {
namespace {

constexpr Vec2 handAtStars{298.3f, 10.7f}, handAtButton{196, -282};
/// The prompt counts as open for this long after it has closed, which covers the switch to the store.
constexpr float lingerSeconds = 0.5f;

// Paths relative to the panel, with the localization key of their text. OnShow applies the table
// again at each opening.
constexpr std::pair<std::string_view, std::string_view> captionKeys[] = {
    {"Title", "RATE"},
    {"Panel_Scores/Text", "UIGuidedScore_0"},
    {"Panel_Scores/Star4lest/TextTips/Text", "UIGuidedScore_1"},
    {"Panel_Scores/Star4lest/Button_nexttime/com/Text", "NEXT TIME"},
    {"Panel_Scores/Star4lest/Button_Suggest/com/Text", "SUGGESTION"},
    {"Panel_Scores/Star4More/TextTips/Text", "UIGuidedScore_1"},
    {"Panel_Scores/Star4More/Button_nexttime/com/Text", "NEXT TIME"},
    {"Panel_Send/Text", "UIGuidedScore_0"},
    {"Panel_Send/Button_Send/com/Text", "Send"},
    {"Panel_Send/ImageBg/InputField/Placeholder", "UIGuidedScore_2"},
};

} // namespace

void UIGuidedScore::OnCreate() {
    _star4less = bind("Panel_Scores/Star4lest");
    _star4More = bind("Panel_Scores/Star4More");
    _panelSend = bind("Panel_Send");
    shouzhi = bind("shouzhi");
    sendtext = bind("Panel_Scores/Text");
    button1BG = bind("Panel_Scores/ButtonBG/Image (1)");
    button2BG = bind("Panel_Scores/ButtonBG/Image (2)");
    sendButtonBG = _panelSend->bind("ButtonBG");
    _btnClose = bindButton(this, "Button_Close", [this] { closePlane(); });
    bindButton(this, "Panel_Scores/Star4lest/Button_nexttime", [this] { closeNextPlane(); });
    bindButton(this, "Panel_Scores/Star4More/Button_nexttime", [this] { closeNextPlane(); });
    _btn4lessSuggest = bindButton(this, "Panel_Scores/Star4lest/Button_Suggest", [this] { lessSuggest(); });
    _btn4moreGoogle = bindButton(this, "Panel_Scores/Star4More/Button_Suggest", [this] { moreGoogle(); });
    _btnSend = bindButton(this, "Panel_Send/Button_Send", [this] { OnSend(); });
    for (int index = 0; index < starCount; ++index) {
        SceneObject* star = bind(fmt::format("Panel_Scores/StarsList/stars ({})", index));
        _trigglers[index] = star->bind<Image>("starB");
        starsImages[index] = star->bind("starF");
        // index is captured by value, so each star keeps its own number after the loop moves on.
        GameController::AddEventTrigger(_trigglers[index]->object(), PointerEventType::Up,
                                        [this, index](const auto&) { showStars(index); });
    }
}

void UIGuidedScore::OnShow(bool isOnSetting) {
    for (const auto& [path, key] : captionKeys)
        bind<Text>(path)->text(localized(key));
    _isOnSetting = isOnSetting;
    if (!_isOnSetting)
        SDKSupervisorDemo::GADesignEvent("Judge_Appear");
    GameDataUtils::isShowGuidedScore = true;
    lightStars(0);
    showPage(Page::Stars);
}

void UIGuidedScore::showStars(int index) {
    // index counts from 0 and lightStars takes a count: the third star has index 2, lights 3 and
    // leads to FewStars, while index 4 lights 5 and leads to AllStars.
    lightStars(index + 1);
    showPage(index + 1 == starCount ? Page::AllStars : Page::FewStars);
}

void UIGuidedScore::closePlane() {
    dismiss("0");
}

void UIGuidedScore::closeNextPlane() {
    dismiss("1");
}

void UIGuidedScore::moreGoogle() {
    playPressClip(_btn4moreGoogle);
    Device::openAddress(GameDataUtils::_EvaluateUrl);
    GameDataUtils::isHasGuidedScore = true;
    // Judge_Click tells the answers apart by number: 0 for the close button, 1 for next time, 2
    // for the store.
    if (!_isOnSetting)
        SDKSupervisorDemo::GADesignEvent("Judge_Click", {"2"});
    RestSetOnly();
}

void UIGuidedScore::lessSuggest() {
    playPressClip(_btn4lessSuggest);
    showPage(Page::Suggestion);
}

void UIGuidedScore::OnSend() {
    playPressClip(_btnSend);
    GameDataUtils::isHasGuidedScore = true;
    RestSetOnly();
}

void UIGuidedScore::RestSetOnly() {
    PanelManager::instance()->CloseCurrentPanelWithAnim();
    // The callback captures nothing, so it touches no member of a panel that may be closed by
    // then.
    runLater(this, lingerSeconds, [] { GameDataUtils::isShowGuidedScore = false; });
}

void UIGuidedScore::showPage(Page page) {
    const bool rated = page == Page::FewStars || page == Page::AllStars;
    sendtext->active(page == Page::Stars);
    _star4less->active(page == Page::FewStars);
    _star4More->active(page == Page::AllStars);
    button1BG->active(rated);
    button2BG->active(rated);
    _panelSend->active(page == Page::Suggestion);
    sendButtonBG->active(page == Page::Suggestion);
    // The hand is hidden on the form, so the position set below matters for the star pages only.
    shouzhi->active(page != Page::Suggestion);
    shouzhi->anchoredPosition(rated ? handAtButton : handAtStars);
}

void UIGuidedScore::lightStars(int count) {
    for (int index = 0; index < starCount; ++index) {
        starsImages[index]->active(index < count);
        // At five lit stars the row stops taking touches, which fixes that choice; lightStars(0)
        // in OnShow turns it on again. With 1 to 4 the player can still change the rating.
        _trigglers[index]->raycastTarget(count < starCount);
    }
}

void UIGuidedScore::dismiss(std::string_view answer) {
    playPressClip(_btnClose);
    if (!_isOnSetting) {
        // A counter despite its name: it grows by one per dismissal.
        ++GameDataUtils::isGuidedScoreClose;
        SDKSupervisorDemo::GADesignEvent("Judge_Click", {answer});
    }
    RestSetOnly();
}

} // namespace scrapline
