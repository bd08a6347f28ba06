/*
 * Walks a parsed data table by member and row, building a readable place such as `items[2].Prices`
 * on the way down. The readers send their checks through `expect`, which puts that place into the
 * error, and then still return a value, so a fault does not break the caller's flow.
 */
#include "data/TableValue.h"

#include "engine/platform/Device.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace scrapline {

TableValue::TableValue(std::string_view path, const Json* json) : TableValue(path, {}, json) {
    if (!json && !Device::abandoned())
        Device::abandon(fmt::format("the table {}.json is missing or malformed", path));
}

// Only the pointer is kept, so the parsed table must outlive each value reached from it.
TableValue::TableValue(std::string_view path, std::string place, const Json* json)
    : _path(path), _place(std::move(place)), _json(json) {}

bool TableValue::expect(bool holds, std::string_view what) const {
    if (!holds && !Device::abandoned())
        Device::abandon(fmt::format("the table {}.json is malformed: {} must be {}", _path,
                                    _place.empty() ? "the whole" : _place, what));
    return holds;
}

const Json& TableValue::json() const {
    static const Json absent;
    return _json ? *_json : absent;
}

TableValue TableValue::operator[](std::string_view member) const {
    expect(json().isObject(), "an object");
    // An absent member gives a null pointer without complaint here; the reader called on it
    // decides whether that is a fault.
    return {_path, fmt::format("{}{}{}", _place, _place.empty() ? "" : ".", member), json().find(member)};
}

std::vector<TableValue> TableValue::rows(int atLeast) const {
    std::vector<TableValue> rows;
    if (expect(json().isArray(), "a list"))
        for (const Json& row : json().items())
            rows.push_back({_path, fmt::format("{}[{}]", _place, rows.size()), &row});
    expect(std::ssize(rows) >= atLeast, fmt::format("a list of at least {}", atLeast));
    return rows;
}

std::string TableValue::text() const {
    expect(!present() || json().isString(), "a text");
    return json().asString();
}

std::string TableValue::name() const {
    expect(!json().asString().empty(), "a name");
    return json().asString();
}

int TableValue::integer() const {
    // The value must survive the trip through int: 2.5 would come back as 2 and fail.
    expect(!present() || json() == Json(json().asInt()), "a whole number");
    return json().asInt();
}

float TableValue::number() const {
    expect(!present() || json().isNumber(), "a number");
    return json().asFloat();
}

template <class Number>
Number TableValue::parsed(std::string_view what) const {
    const std::string& text = json().asString();
    const char* const end = text.data() + text.size();
    Number value{};
    const auto result = std::from_chars(text.data(), end, value);
    // The number must take up the whole text, so "12a" and "" fail. `from_chars` accepts "inf" and
    // "nan" for a float, hence the check for finiteness.
    return expect(result.ec == std::errc() && result.ptr == end && std::isfinite(value), what) ? value : 0;
}

int TableValue::textInteger() const {
    return parsed<int>("a whole number in quotes");
}

float TableValue::textNumber() const {
    return parsed<float>("a number in quotes");
}

float TableValue::textThousandths() const {
    constexpr float largest = 2e6f;
    const float value = textNumber();
    // The largest value gives 2000000 * 1000 = 2000000000, still below the int limit of
    // 2147483647.
    return expect(value >= 0 && value <= largest, "from 0 to 2000000") ? value * 1000 : 0;
}

BigInt TableValue::textBigInteger() const {
    const auto value = BigInt::parse(json().asString());
    expect(value.has_value(), "decimal digits in quotes");
    return value.value_or(0);
}

} // namespace scrapline
