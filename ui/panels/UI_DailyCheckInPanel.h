#pragma once

#include "ui/panels/CheckInCalendar.h"
#include "ui/panels/SelfClosingPanel.h"

namespace scrapline {

class Text;

/// The daily check-in as a panel of its own. The game shows it on the quest board instead.
class UI_DailyCheckInPanel : public SelfClosingPanel {
public:
    UI_DailyCheckInPanel() : SelfClosingPanel("UI_DailyCheckInPanel_Anim", "UI_DailyCheckInPanel_CloseAnim") {}
    void OnCreate() override;

    void OpenUpdatePanelInfo();
    void CloseCurrentPanel();
    /// Makes the cells.
    void InitItem();

private:
    Ref<Text> BannerText;
    CheckInCalendar _calendar;
};

} // namespace scrapline
