#pragma once

#include <cstdint>
#include <string>

namespace scrapline {

/// Whole seconds taken apart for a countdown's text. Every part has the sign of the whole.
struct TimeSpan {
    explicit TimeSpan(std::int64_t totalSeconds);

    /// "1:1:0", without leading zeros; whole days are dropped.
    std::string clockText() const;
    /// "25:1:0": the days count among the hours.
    std::string totalHoursText() const;

    std::int64_t totalHours, hours, minutes, seconds;
};

} // namespace scrapline
