#pragma once

#include "engine/platform/Clock.h"

#include <cstdint>
#include <string_view>

namespace scrapline {

/// Conversions between seconds, logic frames, time stamps and dates.
class TimeHelper {
public:
    /// Logic frames per second, and the target frame rate.
    static constexpr int GameIndex = 30;

    /// Rounded up.
    static int TotalCaculateLogicFrameCount(float duration);
    /// Milliseconds since 1970.
    static std::int64_t GetTimeStamp();
    static DateTime GetCurrentTime();
    /// Now plus a span of milliseconds.
    static DateTime CaculateFinishTime(std::int64_t span);
    /// Whole seconds from a `GetTimeStamp` to now.
    static int CaculateGapTime(std::int64_t span);
    /// From a text of whole seconds since 1970; any other text is an error in the log and gives 1970.
    static DateTime GetTime(std::string_view timeStamp);
    /// Whole seconds since 1970.
    static std::int64_t ConvertDateTimeInt(DateTime time);
};

} // namespace scrapline
