#pragma once

#include "ui/main/UIClickOptionItem.h"

namespace scrapline {

/// A row of the settings list. It shows its record's texts as they stand, and its button has no action.
class UISettingsOptionItem : public UIClickOptionItem {
public:
    void UpdateContent(const OptionData& item) override;
};

} // namespace scrapline
