/*
 * Builds the row of check-in days on a sheet and keeps references to the cells, which refresh then
 * updates along with the tip. The caller's introduction links each cell to its owner, so the same
 * code serves different panels.
 */
#include "ui/panels/CheckInCalendar.h"

#include "data/GameDataUtils.h"
#include "engine/scene/Template.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "ui/panels/QuestKit.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {
namespace {

// Days count from 0, so with seven days this is 6.
constexpr int lastDay = GameDataUtils::checkInDays - 1;
constexpr int lastDayReward = 100;

} // namespace

void CheckInCalendar::fill(SceneObject* sheet, const Introduction& introduce) {
    // Drops the references but not the cells' objects, so filling the same sheet again would add a
    // second set.
    DailyCheckInItemList.clear();
    const auto add = [&](SceneObject* object, int day, int reward) {
        auto* cell = object->bind<DailyCheckInItem>();
        introduce(*cell, day, reward);
        DailyCheckInItemList.emplace_back(cell);
    };
    auto* grid = sheet->bind<GridLayout>("ItemLayOut");
    const auto& rewards = GameDataUtils::DailyCheckInData;
    if (const Template* cellTemplate = Template::load("Prefabs/UI/DailyCheckInItem"))
        for (int day = 0; day < lastDay && day < std::ssize(rewards); ++day)
            add(cellTemplate->instantiate(grid->object()), day, rewards[day]);
    // The last day's cell already stands in the sheet, and its reward does not come from the
    // table.
    add(sheet->bind("DailyCheckInItem"), lastDay, lastDayReward);
    layOutOnce(grid, "DelayCloseItemLayOut");
}

void CheckInCalendar::refresh(SceneObject* sheet) const {
    const bool waiting = DailyCheckInItem::rewardWaits();
    sheet->bind<Text>("TipsText")->text(localized(waiting ? "DailyCheckIn_Text_1" : "DailyCheckIn_Text_2"));
    for (DailyCheckInItem* cell : DailyCheckInItemList)
        cell->UpdateMaskStat();
}

} // namespace scrapline
