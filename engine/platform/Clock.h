#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace scrapline {

/// A calendar date and a time of day.
struct CivilTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    /// Whether the calendar has such a day and a clock such a time.
    bool valid() const;
    bool operator==(const CivilTime&) const = default;
};

/// An instant.
struct DateTime {
    /// Since 1970-01-01 00:00 UTC.
    std::int64_t milliseconds = 0;

    static DateTime fromLocal(const CivilTime& time);
    static DateTime fromUtc(const CivilTime& time);
    /// "2026-03-02T09:00:00" in the device's time zone.
    static std::optional<DateTime> parseLocal(std::string_view text);
    /// In the device's time zone.
    CivilTime local() const;
    CivilTime utc() const;
    auto operator<=>(const DateTime&) const = default;
};

/// The device's clock, which the player can set to anything.
class Clock : public Service<Clock> {
public:
    /// Without a source it is the system's clock.
    explicit Clock(std::function<DateTime()> source = {});
    static DateTime now();

private:
    std::function<DateTime()> _source;
};

} // namespace scrapline
