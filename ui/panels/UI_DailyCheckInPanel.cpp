/*
 * Shows the check-in calendar in a panel that closes itself; OpenUpdatePanelInfo sets the title
 * and brings the cells up to date at each opening.
 */
#include "ui/panels/UI_DailyCheckInPanel.h"

#include "engine/ui/Text.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

void UI_DailyCheckInPanel::OnCreate() {
    BannerText = bind<Text>("BackGroup/BannerText");
    bindButton(this, "BackGroup/CloseButton", [this] { CloseCurrentPanel(); });
}

void UI_DailyCheckInPanel::OpenUpdatePanelInfo() {
    BannerText->text(localized("DailyCheckIn"));
    // The cells are made at the first opening only; later ones just refresh them.
    if (!_calendar.isFilled())
        InitItem();
    _calendar.refresh(bind("BackGroup"));
}

void UI_DailyCheckInPanel::CloseCurrentPanel() {
    if (beginClosing())
        playButtonSound();
}

void UI_DailyCheckInPanel::InitItem() {
    _calendar.fill(bind("BackGroup"),
                   [this](DailyCheckInItem& cell, int day, int reward) { cell.UpdateItemInfo(day, reward, this); });
}

} // namespace scrapline
