#pragma once

#include "ui/panels/MissionItem.h"

namespace scrapline {

/// The quest board's tab of the long-term missions. The achievement ladders are `UIAchievements`.
class AchievementPanel : public Component {
public:
    void OnCreate() override;

    /// Shows and refreshes the tab.
    void OpenUpdatePanelInfo();
    void ClosePanel();

private:
    MissionItem::Rows MissionItemList;
};

} // namespace scrapline
