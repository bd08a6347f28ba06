/*
 * Reads the clock once when made and again at each log call, which leaves the start untouched, so
 * repeated calls give running totals.
 */
#include "framework/TimerCounter.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

namespace scrapline {

TimerCounter::TimerCounter(std::string logTag, float threshold)
    : logTag(std::move(logTag)), orginTime(Clock::now()), threshold(threshold) {}

void TimerCounter::Log() const {
    Log::warning(fmt::format("Invoke:{0} 耗时:{1}毫秒", logTag, Clock::now().milliseconds - orginTime.milliseconds));
}

} // namespace scrapline
