/*
 * Fills the row straight from its record's three texts, with no lookup in a language table, and
 * sets the button usable for any record.
 */
#include "ui/main/UISettingsOptionItem.h"

#include "engine/ui/Text.h"

namespace scrapline {

void UISettingsOptionItem::UpdateContent(const OptionData& item) {
    showOffer(item);
    _lebel->text(item._mlebel);
    _LebelScend->text(item._mScnedLabel);
    _LebelBtnText->text(item._mButtonText);
    setButtonUsable(true);
}

} // namespace scrapline
