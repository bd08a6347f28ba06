/*
 * Shows one day of the check-in and pays its reward when pressed. The state is not stored in the
 * cell: it follows from comparing ID with the shared DailyCheckInIndex and DailyCheckDay, so a
 * claim changes the index first and then refreshes the cell and its owning panel.
 */
#include "ui/panels/DailyCheckInItem.h"

#include "data/GameDataUtils.h"
#include "engine/ui/Text.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/panels/DailyCheckInPanel.h"
#include "ui/panels/QuestKit.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UI_DailyCheckInPanel.h"
#include "ui/panels/UsageLog.h"

#include <fmt/core.h>

namespace scrapline {

// With index 2 and day 3 a reward waits: cells 0 and 1 are complete and cell 2 can be claimed. The
// claim sets the index to 3 and nothing waits.
bool DailyCheckInItem::rewardWaits() {
    return GameDataUtils::DailyCheckInIndex != GameDataUtils::DailyCheckDay;
}

void DailyCheckInItem::OnCreate() {
    DayText = bind<Text>("DayText");
    RewardText = bind<Text>("RewardText");
    GetRewardMask = bind("GetRewardMask");
    CompleteMask = bind("CompleteMask");
    CloseAllMask();
    bindButton(this, ".", [this] { ButtOnClick(); });
}

void DailyCheckInItem::UpdateItemInfo(int id, int reward, UI_DailyCheckInPanel* panel) {
    Panel = panel;
    showDay(id, reward);
}

void DailyCheckInItem::UpdateItemInfo(int id, int reward, DailyCheckInPanel* panel) {
    DPanel = panel;
    showDay(id, reward);
}

void DailyCheckInItem::UpdateMaskStat() {
    if (isClaimable())
        OpenRewardMask();
    else if (ID < GameDataUtils::DailyCheckInIndex)
        OpenCompleteMask();
    else
        CloseAllMask();
}

void DailyCheckInItem::ButtOnClick() {
    if (!isClaimable())
        return;
    playButtonSound();
    // Ends the claimable state before anything is paid, so a second press returns at the test
    // above.
    GameDataUtils::DailyCheckInIndex = GameDataUtils::DailyCheckDay;
    SDKSupervisorDemo::GADesignEvent_NoKey(fmt::format("CheckIn_Collect:{}", ID + 1));
    UpdateMaskStat();
    // Each UpdateItemInfo overload sets its own panel pointer, so the one that was not given is
    // skipped.
    if (Panel)
        Panel->OpenUpdatePanelInfo();
    if (DPanel)
        DPanel->OpenUpdatePanelInfo();
    changeDiamonds(static_cast<float>(Reward));
    DiamondFly();
    logDiamondsGained("CheckIn", static_cast<float>(Reward));
    offerMoreDiamonds(Reward, checkInDouble);
}

void DailyCheckInItem::DiamondFly() {
    flyDiamonds();
}

void DailyCheckInItem::showDay(int id, int reward) {
    constexpr std::string_view placeholder = "{0}";
    ID = id;
    Reward = reward;
    std::string label = localized("Day");
    // Days are shown from 1: "Day {0}" with id 2 becomes "Day 3". A text without the placeholder
    // stays unchanged.
    if (const auto place = label.find(placeholder); place != std::string::npos)
        label.replace(place, placeholder.size(), std::to_string(id + 1));
    DayText->text(label);
    RewardText->text(std::to_string(reward));
    UpdateMaskStat();
}

void DailyCheckInItem::showMasks(bool claimable, bool claimed) {
    GetRewardMask->active(claimable);
    CompleteMask->active(claimed);
}

bool DailyCheckInItem::isClaimable() const {
    // The index alone is not enough: after a claim it already points at the next day's cell, which
    // must stay closed until the day moves on.
    return ID == GameDataUtils::DailyCheckInIndex && rewardWaits();
}

} // namespace scrapline
