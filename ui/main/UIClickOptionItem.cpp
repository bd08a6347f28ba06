/*
 * Shared parts of the rows that act on a click: the press handlers change nothing but the button's
 * face, and the helpers set its label, its usability and the row's picture.
 */
#include "ui/main/UIClickOptionItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

namespace {

constexpr float pictureScale = 0.8f;

} // namespace

void UIClickOptionItem::OnItemPointDown() {
    // An unusable button keeps its face when pressed.
    if (_btn->interactable())
        ImageBtn->sprite(buttonClick);
}

void UIClickOptionItem::OnItemPointExit() {
    ImageBtn->sprite(buttonNormal);
}

void UIClickOptionItem::showOffer(const OptionData& item) {
    // Kept because the click comes later and reads the offer from here.
    _CurrentItem = item;
    showPicture(item._msprite, pictureScale);
}

void UIClickOptionItem::setButtonUsable(bool usable) {
    _btn->interactable(usable);
    setGrey(ImageBtn, !usable);
}

void UIClickOptionItem::showTipInsteadOfText(bool tip) {
    _TipsImage->object()->active(tip);
    _LebelBtnText->object()->active(!tip);
}

void UIClickOptionItem::ShowDiamondAnimation() const {
    flyDiamondsFrom(Vec2(_icon->object()->position()));
}

} // namespace scrapline
