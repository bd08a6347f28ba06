/*
 * Binds the mission rows once, at creation, and refreshes those same rows each time the tab is
 * shown. Without scroll content the list simply stays empty.
 */
#include "ui/panels/AchievementPanel.h"

#include "engine/ui/ScrollView.h"

namespace scrapline {

void AchievementPanel::OnCreate() {
    if (SceneObject* content = bind<ScrollView>("Scroll View")->content())
        MissionItemList = MissionItem::bindRows(content, MissionItem::longTermRowCount);
}

void AchievementPanel::OpenUpdatePanelInfo() {
    object()->active(true);
    MissionItem::refreshRows(MissionItemList);
}

void AchievementPanel::ClosePanel() {
    object()->active(false);
}

} // namespace scrapline
