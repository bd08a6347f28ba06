/*
 * Splits seconds by integer division and remainder: 90060 gives 25 total hours, 1 hour, 1 minute
 * and 0 seconds.
 */
#include "simulation/TimeSpan.h"

#include <fmt/core.h>

namespace scrapline {

// hours is computed from totalHours, which must therefore stay declared before it.
TimeSpan::TimeSpan(std::int64_t totalSeconds)
    : totalHours(totalSeconds / 3600), hours(totalHours % 24), minutes(totalSeconds / 60 % 60),
      seconds(totalSeconds % 60) {}

std::string TimeSpan::clockText() const {
    return fmt::format("{}:{}:{}", hours, minutes, seconds);
}

std::string TimeSpan::totalHoursText() const {
    return fmt::format("{}:{}:{}", totalHours, minutes, seconds);
}

} // namespace scrapline
