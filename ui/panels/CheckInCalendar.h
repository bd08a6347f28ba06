#pragma once

#include "ui/panels/DailyCheckInItem.h"

#include <functional>
#include <vector>

namespace scrapline {

/// The seven days and the tip of a check-in, for the quest board's tab and for the panel of its own.
/// A `sheet` has the children "ItemLayOut", "DailyCheckInItem" (the last day) and "TipsText".
class CheckInCalendar {
public:
    /// Tells a cell its day, its reward and its owner.
    using Introduction = std::function<void(DailyCheckInItem& cell, int day, int reward)>;

    void fill(SceneObject* sheet, const Introduction& introduce);
    bool isFilled() const { return !DailyCheckInItemList.empty(); }
    void refresh(SceneObject* sheet) const;

private:
    std::vector<Ref<DailyCheckInItem>> DailyCheckInItemList;
};

} // namespace scrapline
