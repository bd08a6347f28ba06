#pragma once

#include "engine/platform/Clock.h"

#include <string>

namespace scrapline {

/// A stopwatch that starts when it is made.
struct TimerCounter {
    TimerCounter(std::string logTag, float threshold);
    /// Writes the milliseconds so far as a warning, whatever the threshold.
    void Log() const;

    std::string logTag;
    DateTime orginTime;
    float threshold;
};

} // namespace scrapline
