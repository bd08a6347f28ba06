#pragma once

#include "ui/panels/MissionItem.h"

namespace scrapline {

/// The quest board's tab of the daily missions. It starts inactive, so that its grid runs while it is first shown.
class MissionPanel : public Component {
public:
    void OnCreate() override;

    /// Shows and refreshes the tab.
    void OpenUpdatePanelInfo();
    void ClosePanel();

private:
    MissionItem::Rows MissionItemList;
};

} // namespace scrapline
