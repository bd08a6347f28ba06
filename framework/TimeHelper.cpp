/*
 * Converts between durations, frame counts, millisecond stamps and second stamps, reading the
 * clock for anything relative to now. Internally times are milliseconds, so seconds are multiplied
 * or divided by 1000 at the edges.
 */
#include "framework/TimeHelper.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace scrapline {

namespace {

constexpr std::int64_t millisecondsPerSecond = 1000;
/// About two years of frames, and within the range of an int.
constexpr float mostFrames = 2e9f;
/// The end of the year 9999.
constexpr std::int64_t latestSecond = 253'402'300'799;

} // namespace

int TimeHelper::TotalCaculateLogicFrameCount(float duration) {
    // A part of a frame counts as a whole one: 0.05 s gives 1.5, hence 2 frames.
    const float frames = std::ceil(GameIndex * duration);
    // Casting NaN or a float beyond the range of int is undefined, so both are dealt with before
    // the cast.
    return std::isnan(frames) ? 0 : static_cast<int>(std::clamp(frames, -mostFrames, mostFrames));
}

std::int64_t TimeHelper::GetTimeStamp() {
    return Clock::now().milliseconds;
}

DateTime TimeHelper::GetCurrentTime() {
    return Clock::now();
}

DateTime TimeHelper::CaculateFinishTime(std::int64_t span) {
    return {GetTimeStamp() + span};
}

int TimeHelper::CaculateGapTime(std::int64_t span) {
    // Division truncates toward zero: 1999 ms gives 1, and a stamp 1500 ms ahead gives -1.
    return static_cast<int>((GetTimeStamp() - span) / millisecondsPerSecond);
}

DateTime TimeHelper::GetTime(std::string_view timeStamp) {
    std::int64_t seconds = 0;
    const char* end = timeStamp.data() + timeStamp.size();
    const auto [rest, error] = std::from_chars(timeStamp.data(), end, seconds);
    // The whole text must be used up, so "12s" fails, as does an empty text. The bounds also keep
    // the multiplication below from overflowing.
    if (error == std::errc() && rest == end && seconds >= -latestSecond && seconds <= latestSecond)
        return {seconds * millisecondsPerSecond};
    Log::error(fmt::format("\"{}\" is not a time in seconds", Log::escaped(timeStamp)));
    return {};
}

std::int64_t TimeHelper::ConvertDateTimeInt(DateTime time) {
    return time.milliseconds / millisecondsPerSecond;
}

} // namespace scrapline
