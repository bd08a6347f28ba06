#pragma once

#include "engine/core/Ref.h"
#include "framework/Callback.h"

#include <memory>
#include <string_view>
#include <vector>

namespace scrapline {

/// Runs callbacks once, a number of logic frames later. A loop is a callback that schedules its own key again.
class LogicScheduler : public Trackable {
public:
    /// `frameIndex` gives the current logic frame; without one it is the game controller's.
    explicit LogicScheduler(std::function<int()> frameIndex = {});

    /// Runs `callback` after ceil(30 x `delay`) logic frames, unless `owner` is gone by then. Nothing can cancel the
    /// empty key. A key that is pending takes the new callback and time and then stands in the list twice, so it runs
    /// twice unless its first run schedules it again.
    void Schedule(Owner owner, Callback callback, float delay, std::string_view key = {});
    /// Takes the key's first place off the list. A callback may cancel its own key.
    void UnSchedule(std::string_view key);
    /// One pass over the list, which also reaches what its callbacks add. It asks for the frame index itself.
    void OnLoginLoop(int logicFrameIndex);

    /// The places in the list.
    int placeCount() const { return static_cast<int>(mScheduleList.size()); }
    int placeCount(std::string_view key) const;

private:
    struct ScheduleUnit;
    using Places = std::vector<std::shared_ptr<ScheduleUnit>>;

    Places::iterator firstPlace(std::string_view key);

    std::function<int()> _frameIndex;
    Places mScheduleList;
};

} // namespace scrapline
