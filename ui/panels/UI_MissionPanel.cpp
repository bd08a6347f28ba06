/*
 * Lists the daily missions: OnCreate binds the rows once, and each call of OpenUpdatePanelInfo
 * refreshes them.
 */
#include "ui/panels/UI_MissionPanel.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "ui/panels/QuestKit.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

void UI_MissionPanel::OnCreate() {
    BannerText = bind<Text>("BackGroup/BannerText");
    bindButton(this, "BackGroup/CloseButton", [this] { CloseCurrentPanel(); });
    auto* ItemLayout = bind<GridLayout>("BackGroup/ItemLayout");
    // The grid is laid out before its rows are bound.
    layOutOnce(ItemLayout);
    MissionItemList = MissionItem::bindRows(ItemLayout->object(), MissionItem::dailyRowCount);
}

void UI_MissionPanel::OpenUpdatePanelInfo() {
    BannerText->text(localized("QuestBoard"));
    MissionItem::refreshRows(MissionItemList);
}

void UI_MissionPanel::CloseCurrentPanel() {
    playButtonSound();
    // The click sounds each time, but the countdown stops only when beginClosing accepts the
    // request.
    if (beginClosing())
        MissionItem::stopCountdown();
}

} // namespace scrapline
