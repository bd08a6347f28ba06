/*
 * Keeps a list of callbacks with the logic frame at which each falls due, and runs and drops the
 * due ones in each pass. Scheduling a pending key refills its unit and adds a second place that
 * shares it, so places and units are not one to one. Due frames and passes both read the same
 * frame index function, so its count must go on steadily between them.
 */
#include "framework/LogicScheduler.h"

#include "framework/TimeHelper.h"
#include "simulation/GameController.h"

#include <algorithm>
#include <string>

namespace scrapline {

namespace {

/// More than the game has pending at once, so that the list does not grow during a pass.
constexpr std::size_t expectedPlaces = 256;

// Before there is a controller the frame counts as 0.
int controllerFrameIndex() {
    return GameController::_instance ? GameController::_instance->logicLoopIndex() : 0;
}

} // namespace

struct LogicScheduler::ScheduleUnit {
    std::int64_t endFrameIndex = 0;
    Owner owner;
    Callback callback;
    std::string key;
};

LogicScheduler::LogicScheduler(std::function<int()> frameIndex)
    : _frameIndex(frameIndex ? std::move(frameIndex) : controllerFrameIndex) {
    mScheduleList.reserve(expectedPlaces);
}

void LogicScheduler::Schedule(Owner owner, Callback callback, float delay, std::string_view key) {
    if (!callback)
        return;
    // The empty key matches nothing, so each call without a key gets a unit of its own.
    const auto pending = firstPlace(key);
    auto unit = pending != mScheduleList.end() ? *pending : std::make_shared<ScheduleUnit>();
    // At frame 100 a delay of 0.5 gives 100 + 15 = 115, and the first pass at frame 115 or later
    // runs it.
    unit->endFrameIndex = std::int64_t{_frameIndex()} + TimeHelper::TotalCaculateLogicFrameCount(delay);
    unit->owner = std::move(owner);
    unit->callback = std::move(callback);
    unit->key = key;
    mScheduleList.push_back(std::move(unit));
}

void LogicScheduler::UnSchedule(std::string_view key) {
    if (const auto place = firstPlace(key); place != mScheduleList.end())
        mScheduleList.erase(place);
}

void LogicScheduler::OnLoginLoop(int /*logicFrameIndex*/) {
    const int currLogicLoopIndex = _frameIndex();
    // The position advances only past units that are not due. After a run the erased place is
    // filled by the next unit, which must be looked at too.
    for (std::size_t position = 0; position < mScheduleList.size();) {
        if (currLogicLoopIndex < mScheduleList[position]->endFrameIndex) {
            ++position;
            continue;
        }
        // The callback may cancel or refill its own unit, so both are held here while it runs.
        const std::shared_ptr<ScheduleUnit> unit = mScheduleList[position];
        Callback running = std::exchange(unit->callback, nullptr);
        if (running && !unit->owner.expired())
            running();
        // Still empty means that the run did not schedule this unit again, so the callback goes
        // back for another place that may share it. A refilled unit keeps its new callback.
        if (!unit->callback)
            unit->callback = std::move(running);
        // Looked up again because the run may have changed the list. If it scheduled its own key,
        // the list went from one place to two; the old one goes here and the new one waits for its
        // later frame.
        if (const auto place = std::ranges::find(mScheduleList, unit); place != mScheduleList.end())
            mScheduleList.erase(place);
    }
}

int LogicScheduler::placeCount(std::string_view key) const {
    return static_cast<int>(std::ranges::count_if(mScheduleList, [key](const auto& unit) { return unit->key == key; }));
}

LogicScheduler::Places::iterator LogicScheduler::firstPlace(std::string_view key) {
    if (key.empty())
        return mScheduleList.end();
    return std::ranges::find_if(mScheduleList, [key](const auto& unit) { return unit->key == key; });
}

} // namespace scrapline
