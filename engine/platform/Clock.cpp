/*
 * Converts between instants in milliseconds and calendar fields through the C library, and tells
 * the current time. Both directions meet in `toTm` and `toCivil`, which hide the offsets of
 * `std::tm`: years from 1900 and months from 0. `Clock::now` prefers an injected source to the
 * system's clock.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

namespace scrapline {

namespace {

constexpr std::int64_t millisecondsPerSecond = 1000;
constexpr int firstYearOfTm = 1900;

std::tm toTm(const CivilTime& time) {
    // A negative value makes `mktime` work out itself whether summer time applies.
    constexpr int askTheTimeZone = -1;
    return {.tm_sec = time.second,
            .tm_min = time.minute,
            .tm_hour = time.hour,
            .tm_mday = time.day,
            .tm_mon = time.month - 1,
            .tm_year = time.year - firstYearOfTm,
            .tm_isdst = askTheTimeZone};
}

// Flooring matters before 1970: -1 ms belongs to second -1, whereas division would round it to 0.
// A failed conversion gives the default `CivilTime`.
CivilTime toCivil(DateTime instant, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t seconds =
        std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(instant.milliseconds)).count();
    std::tm time{};
    if (!convert(&seconds, &time))
        return {};
    return {time.tm_year + firstYearOfTm, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

} // namespace

// For example, 30 February 2026 comes back as 2 March and so differs.
bool CivilTime::valid() const {
    // A field out of its range spills into the next on the way there.
    return DateTime::fromUtc(*this).utc() == *this;
}

DateTime DateTime::fromLocal(const CivilTime& time) {
    std::tm fields = toTm(time);
    return {std::mktime(&fields) * millisecondsPerSecond};
}

DateTime DateTime::fromUtc(const CivilTime& time) {
    std::tm fields = toTm(time);
    return {timegm(&fields) * millisecondsPerSecond};
}

std::optional<DateTime> DateTime::parseLocal(std::string_view text) {
    constexpr std::string_view pattern = "0000-00-00T00:00:00";
    if (text.size() != pattern.size())
        return std::nullopt;
    int fields[6] = {};
    int* field = fields;
    // Digits build up the current field, 2, 20, 202, 2026, and a separator in its exact place
    // moves on to the next.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == '0' && text[i] >= '0' && text[i] <= '9')
            *field = *field * 10 + (text[i] - '0');
        else if (pattern[i] == text[i])
            ++field;
        else
            return std::nullopt;
    }
    const CivilTime time{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
    // Validity is judged in UTC, so an hour that the local zone skips for summer time still
    // passes.
    return time.valid() ? std::optional(fromLocal(time)) : std::nullopt;
}

CivilTime DateTime::local() const {
    // The player may have changed the time zone since the last call.
    tzset();
    return toCivil(*this, localtime_r);
}

CivilTime DateTime::utc() const {
    return toCivil(*this, gmtime_r);
}

Clock::Clock(std::function<DateTime()> source) : _source(std::move(source)) {}

DateTime Clock::now() {
    using namespace std::chrono;
    if (const auto& source = current()._source)
        return source();
    return {floor<milliseconds>(system_clock::now().time_since_epoch()).count()};
}

} // namespace scrapline
