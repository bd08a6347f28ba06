#pragma once

#include "ui/main/UIOptionItem.h"

namespace scrapline {

/// The row of one machine part: its value, and the price of its next level or "MAX".
class UIPartsOptionItem : public UIOptionItem {
public:
    void UpdateContent(const OptionData& item) override;

protected:
    void UpgradesEvent() override;
    void FreeUpgrades() override;
};

} // namespace scrapline
