/*
 * Binds the daily rows once and refreshes them at each opening. Closing also cancels the
 * online-time countdown, because that one keeps rescheduling itself.
 */
#include "ui/panels/MissionPanel.h"

#include "engine/ui/GridLayout.h"
#include "ui/panels/QuestKit.h"

namespace scrapline {

void MissionPanel::OnCreate() {
    layOutOnce(bind<GridLayout>("ItemLayout"));
    MissionItemList = MissionItem::bindRows(bind("ItemLayout"), MissionItem::dailyRowCount);
}

void MissionPanel::OpenUpdatePanelInfo() {
    object()->active(true);
    MissionItem::refreshRows(MissionItemList);
}

void MissionPanel::ClosePanel() {
    object()->active(false);
    MissionItem::stopCountdown();
}

} // namespace scrapline
