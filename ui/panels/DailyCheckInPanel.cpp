/*
 * Fills the calendar's cells the first time the tab is opened and refreshes them at each opening.
 * Each cell is handed this panel, so that a claim in the cell can refresh it.
 */
#include "ui/panels/DailyCheckInPanel.h"

#include "presentation/VerticalOrHorizontalLayoutLight.h"

namespace scrapline {

void DailyCheckInPanel::OpenUpdatePanelInfo() {
    object()->active(true);
    if (!_calendar.isFilled())
        InitItem();
    _calendar.refresh(bind("Content"));
}

void DailyCheckInPanel::ClosePanel() {
    object()->active(false);
}

void DailyCheckInPanel::InitItem() {
    _calendar.fill(bind("Content"),
                   [this](DailyCheckInItem& cell, int day, int reward) { cell.UpdateItemInfo(day, reward, this); });
}

VerticalOrHorizontalLayoutLight* DailyCheckInPanel::content() const {
    return bind<VerticalOrHorizontalLayoutLight>("Content");
}

} // namespace scrapline
