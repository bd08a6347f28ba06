#pragma once

#include "ui/panels/CheckInCalendar.h"

namespace scrapline {

class VerticalOrHorizontalLayoutLight;

/// The quest board's tab of the daily check-in.
class DailyCheckInPanel : public Component {
public:
    /// Shows and refreshes the tab.
    void OpenUpdatePanelInfo();
    void ClosePanel();
    /// Makes the cells.
    void InitItem();
    /// The column of the tab's parts, which the board lays out.
    VerticalOrHorizontalLayoutLight* content() const;

private:
    CheckInCalendar _calendar;
};

} // namespace scrapline
