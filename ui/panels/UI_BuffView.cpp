/*
 * Explains a buff in a tooltip for as long as its icon is pressed. OnCreate binds the widgets and
 * the two pointer events; pressing places the tooltip for the player's hand side, writes its text
 * from the current buff slots and plays the opening, and releasing plays the closing. The public
 * widgets are bound here, but nothing in this code fills them.
 */
#include "ui/panels/UI_BuffView.h"

#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "simulation/GameController.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

namespace {

/// Of the tooltip's lower corner on the icon's side, in the layout for the right hand.
constexpr Vec2 tooltipOffset{110, -89};

/// The text of a key with the number in place of its "$".
std::string localizedWith(std::string_view key, int number) {
    // With the number 3, "x$ income" becomes "x3 income". Only the first "$" is replaced, and a
    // text without one stays as it is.
    std::string text = localized(key);
    if (const auto place = text.find('$'); place != std::string::npos)
        text.replace(place, 1, std::to_string(number));
    return text;
}

} // namespace

void UI_BuffView::OnCreate() {
    _buffItem = object();
    _buffItemMainText = bind<Text>("MultipleText");
    _buffItemTimeText = bind<Text>("Time");
    _BuffTexInfor = bind<Text>("BuffInf/Text");
    _itemImage = bind<Image>("Item");
    _itemImagefill = bind<Image>("ImageFill");
    infotAnim = bind<Animation>();
    tipsTran = bind("BuffInf");

    _inForBtn = bind("Image");
    onPointerDown(_inForBtn, [this] { BtnInforPointerDown(); });
    GameController::AddEventTrigger(_inForBtn, PointerEventType::Up,
                                    [this](const PointerEvent&) { BtnInforPointerUp(); });
}

void UI_BuffView::OnDisable() {
    // A buff that runs out under the finger gets no release.
    tipsTran->active(false);
}

void UI_BuffView::OnChangeBuffTex() {
    const auto& slots = GameDataUtils::_AllBuffsList;
    const std::string& name = object()->name();
    // The object's name selects the slot, so renaming the object in the layout breaks the match.
    // An unknown name, or a random event of another kind than these two, leaves the previous text
    // standing.
    if (name == "RandomEvent") {
        if (const std::string& kind = slots[BuffSlot::RandomEvent].StrID; kind == "4Multi" || kind == "8Multi")
            _BuffTexInfor->text(localized("BuffInf_" + kind));
    } else if (name == "Buff") {
        _BuffTexInfor->text(localizedWith("BuffInf_Boost", slots[BuffSlot::Permanent].Multi));
    } else if (name == "RandomEventSP") {
        const bool isFirepower = slots[BuffSlot::Special].StrID == "Firepower";
        _BuffTexInfor->text(localized(isFirepower ? "BuffInf_Firepower" : "BuffInf_RareMetals"));
    } else if (name == "Star") {
        _BuffTexInfor->text(localizedWith("BuffInf_Star", GameDataUtils::_totalStarCount()));
    }
}

void UI_BuffView::BtnInforPointerDown() {
    const bool opensLeft = isLeftHanded();
    // Mirrors the tooltip: for the right hand its left edge sits at x 110, for the left hand its
    // right edge at x -110. The height is the same for both.
    tipsTran->pivot({opensLeft ? 1 : 0, 0});
    tipsTran->anchoredPosition({opensLeft ? -tooltipOffset.x : tooltipOffset.x, tooltipOffset.y});
    OnChangeBuffTex();
    infotAnim->play("BuffInfOpen");
}

void UI_BuffView::BtnInforPointerUp() {
    infotAnim->play("BuffInfClose");
}

} // namespace scrapline
