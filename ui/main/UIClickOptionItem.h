#pragma once

#include "ui/main/UIOptionItem.h"

namespace scrapline {

/// A row whose button acts on a plain click. Pressing and holding it only changes its face.
class UIClickOptionItem : public UIOptionItem {
protected:
    void OnItemPointDown() override;
    void OnItemPointExit() override;
    void UpgradesEvent() override {}

    /// Takes the record and shows its picture.
    void showOffer(const OptionData& item);
    /// An unusable button has a grey face.
    void setButtonUsable(bool usable);
    /// Labels the button with either its tip icon or its text.
    void showTipInsteadOfText(bool tip);
    void ShowDiamondAnimation() const;
};

} // namespace scrapline
