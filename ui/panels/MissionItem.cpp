/*
 * Shows the current mission of one type and pays its reward. UpdateItemText picks the mission from
 * the shared GameDataUtils::MissionData, then writes the texts and the progress. A claim marks the
 * shared record complete and runs the same refresh, which moves the row on to the next mission.
 * The online-time row also reschedules itself every second, until stopCountdown cancels it.
 */
#include "ui/panels/MissionItem.h"

#include "data/GameDataUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "ui/panels/AnimatedPanel.h"
#include "ui/panels/QuestKit.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UsageLog.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {
namespace {

// One key for the whole class, which lets the static stopCountdown cancel the tick without knowing
// its row.
constexpr std::string_view countdownKey = "LoopUpdateItemInfo";

} // namespace

MissionItem::Rows MissionItem::bindRows(SceneObject* parent, int count) {
    Rows rows;
    for (int index = 0; index < count; ++index)
        rows.emplace_back(parent->bind<MissionItem>(fmt::format("MissionItem_{}", index)));
    return rows;
}

void MissionItem::refreshRows(const Rows& rows) {
    for (int index = 0; index < std::ssize(rows); ++index)
        if (rows[index]->running())
            rows[index]->UpdateItemText(index);
}

void MissionItem::stopCountdown() {
    cancelLater(countdownKey);
}

void MissionItem::describe(Description& description) {
    Component::describe(description);
    description.field("missiontype", TypeKey);
}

void MissionItem::OnCreate() {
    TargetText = bind<Text>("TargetText");
    Slider = bind<scrapline::Slider>("Slider");
    SliderText = bind<Text>("Slider/SliderText");
    GetRewardButton = bindButton(this, "GetRewardButton", [this] { GetRewardOnClick(); });
    // Both texts lie below the button, so CloseButton hides them along with it.
    GetRewardText = GetRewardButton->bind<Text>("GetRewardText");
    RewardCountText = GetRewardButton->bind<Text>("RewardCountText");
    MaxText = bind<Text>("MaxText");
    ButtonBG = bind("ButtonBG");
    // With an unknown key the row keeps the default type, OnlineTime, and is refreshed as a
    // countdown.
    if (const auto type = EnumUtils::missionType(TypeKey))
        missiontype = *type;
    else
        Log::error(fmt::format("{}: there is no mission type \"{}\"", object()->path(), TypeKey));
}

void MissionItem::UpdateItemText(int /*id*/) {
    // Comes first, because the reward text and the progress below are read from CurrentData.
    UpdateItemData();
    MaxText->text(localized(EnumUtils::isDailyMission(TypeKey) ? "CollectFinishText_1" : "CollectFinishText_2"));
    GetRewardText->text(localized("Collect"));
    RewardCountText->text(std::to_string(CurrentData.Reward));
    // "TruckCollect" itself is the caption of the truck's button.
    TargetText->text(localized(missiontype == MissionType::TruckCollect ? "TruckCollect_1" : TypeKey));
    if (missiontype == MissionType::OnlineTime)
        LoopUpdateItemInfo();
    else
        showProgress();
}

// Copies each record of the type in list order and stops after the first open one. With records
// complete, open, open it ends on the second; with all complete it ends on the last and hides the
// button. If no record matches, CurrentData keeps what it held.
void MissionItem::UpdateItemData() {
    for (const MissionData& mission : GameDataUtils::MissionData) {
        if (mission.Type != TypeKey)
            continue;
        CurrentData = mission;
        if (!mission.Complete)
            break;
    }
    if (CurrentData.Complete)
        CloseButton();
    else
        OpenButton();
}

void MissionItem::LoopUpdateItemInfo() {
    showProgress();
    // Drops the tick that is still waiting, since a refresh between two ticks would otherwise
    // start a second loop beside the first.
    stopCountdown();
    runLater(
        this, 1, [this] { LoopUpdateItemInfo(); }, countdownKey);
}

void MissionItem::GetRewardOnClick() {
    // ButtonGray only goes through setGrey, not setUsable, so this check is what turns an early
    // press away.
    if (ItemNum < CurrentData.Target)
        return;
    playButtonSound();
    const auto reward = static_cast<float>(CurrentData.Reward);
    changeDiamonds(reward);
    DiamondFly();
    logDiamondsGained("Quest", reward);
    SDKSupervisorDemo::GADesignEvent_NoKey(fmt::format("Quest_{}_Collect:{}", TypeKey, CurrentData.ID + 1));
    offerMoreDiamonds(CurrentData.Reward, questDouble);

    // CurrentData is a copy, so the shared record is looked up again by type and ID. It has to be
    // marked before UpdateItemText, which would otherwise pick the same mission and offer it
    // again.
    const auto claimed = std::ranges::find_if(GameDataUtils::MissionData, [this](const MissionData& mission) {
        return mission.Type == TypeKey && mission.ID == CurrentData.ID;
    });
    if (claimed != GameDataUtils::MissionData.end())
        claimed->Complete = true;
    UpdateItemText();
    announce("StartGetMissionData");
}

void MissionItem::OpenButton() {
    GetRewardButton->object()->active(true);
    ButtonBG->active(true);
}

void MissionItem::CloseButton() {
    GetRewardButton->object()->active(false);
    ButtonBG->active(false);
}

void MissionItem::ButtonGray() {
    setGrey(GetRewardButton->image(), true);
}

void MissionItem::ButtonRestore() {
    setGrey(GetRewardButton->image(), false);
}

void MissionItem::DiamondFly() {
    flyDiamonds();
}

void MissionItem::showProgress() {
    // The text, the bar and the claim all use this one reading, so they agree until the next
    // refresh.
    ItemNum = missionProgress(missiontype);
    SliderText->text(progressText());
    Slider->value(progressFraction());
    if (ItemNum < CurrentData.Target)
        ButtonGray();
    else
        ButtonRestore();
}

std::string MissionItem::progressText() const {
    // Online time shows what is left, held at 0: a target of 600 with 590 reached gives 10, and
    // with 610 reached gives 0.
    if (missiontype == MissionType::OnlineTime)
        return GameController::NumToHMS(std::max<std::int64_t>((CurrentData.Target - ItemNum).toLong(), 0));
    if (missiontype == MissionType::LifeTimeCash)
        return moneyText(ItemNum) + "/" + moneyText(CurrentData.Target);
    return ItemNum.toString() + "/" + CurrentData.Target.toString();
}

// ItemNum is cut to a whole number for skipped days, so the bar divides the raw counter instead.
// At 1.5 of a target of 3 the text reads "1/3" while the bar is half full.
float MissionItem::progressFraction() const {
    // Days are skipped hours at a time, and the bar shows those too.
    if (missiontype == MissionType::SkipDays && ItemNum < CurrentData.Target)
        return GameDataUtils::TotalSkipSecond / static_cast<float>(CurrentData.Target.toDouble());
    return fractionOf(ItemNum, CurrentData.Target);
}

} // namespace scrapline
