/*
 * Holds one JSON value and reads it forgivingly: asking for another kind gives false, 0 or
 * something empty instead of failing. Numbers are kept either as 64-bit integers or as doubles,
 * and the number readers convert between them, limiting what does not fit. Lookups of missing
 * members or indexes end at one shared constant, so they can be chained without checks. Writing
 * with `set` or `push` turns the value into an object or array first if it is not one.
 */
#include "engine/core/Json.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace scrapline {
namespace {

// Returned by reference for whatever is missing, so it must outlive all lookups and stay
// unchanged.
const Json nothing;

// Drops the fraction and limits the rest, since casting a double that is out of range is
// undefined. For int, 3e9 gives 2147483647 and -2.7 gives -2.
template <class Integer>
Integer nearestInRange(double value) {
    using Limits = std::numeric_limits<Integer>;
    // The largest 64-bit integer rounds up to 2^63 as a double, which no longer fits, so equality
    // has to count as too large.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    // NaN fails both comparisons above and arrives here.
    return std::isnan(value) ? 0 : static_cast<Integer>(value);
}

/// The double that has the same shortest decimal form as the float, so that 0.1f is written as 0.1.
double widen(float value) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    // Widening alone would turn 0.1f into 0.10000000149011612; reading the short text back gives
    // 0.1.
    double result = value;
    std::from_chars(digits.data(), end, result);
    return result;
}

const Json& expectedMember(const Json& object, std::string_view name) {
    if (!object.has(name))
        Log::warning(fmt::format("the JSON object has no member \"{}\"", name));
    return object[name];
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(widen(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
// Without this overload a string literal would become a bool, as C++ prefers that conversion to
// one through a class.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::object(Members members) {
    Json json;
    json._value = std::move(members);
    return json;
}

Json Json::array(Items items) {
    Json json;
    json._value = std::move(items);
    return json;
}

bool Json::asBool() const {
    return isBool() && std::get<bool>(_value);
}

int Json::asInt() const {
    // The detour through double is exact for everything an int can hold; 5000000000 ends at
    // 2147483647.
    return nearestInRange<int>(asDouble());
}

std::int64_t Json::asLong() const {
    // Integers skip the double, which is exact only up to 2^53: 9007199254740993 would come back
    // as 9007199254740992.
    return isInteger() ? std::get<std::int64_t>(_value) : nearestInRange<std::int64_t>(asDouble());
}

float Json::asFloat() const {
    constexpr double largest = std::numeric_limits<float>::max();
    // Infinities become the largest float of their sign, while NaN passes through.
    return static_cast<float>(std::clamp(asDouble(), -largest, largest));
}

double Json::asDouble() const {
    if (isInteger())
        return static_cast<double>(std::get<std::int64_t>(_value));
    return isNumber() ? std::get<double>(_value) : 0;
}

const std::string& Json::asString() const {
    static const std::string none;
    return isString() ? std::get<std::string>(_value) : none;
}

const Json::Items& Json::items() const {
    static const Items none;
    return isArray() ? std::get<Items>(_value) : none;
}

const Json::Members& Json::members() const {
    static const Members none;
    return isObject() ? std::get<Members>(_value) : none;
}

std::size_t Json::size() const {
    // A value is never both array and object, so at least one term is 0.
    return items().size() + members().size();
}

const Json* Json::find(std::string_view name) const {
    // Searches in stored order. The pointer leads into this value, so adding or erasing members
    // may invalidate it.
    for (const auto& [key, value] : members())
        if (key == name)
            return &value;
    return nullptr;
}

Json* Json::find(std::string_view name) {
    // Casting const away is allowed here because this overload is called only on a value that may
    // be changed.
    return const_cast<Json*>(std::as_const(*this).find(name));
}

const Json& Json::operator[](std::string_view name) const {
    const Json* member = find(name);
    return member ? *member : nothing;
}

const Json& Json::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : nothing;
}

int Json::getInt(std::string_view name) const {
    // A missing member passes without a warning here and in `getLong`, unlike in the float, bool
    // and string getters.
    return (*this)[name].asInt();
}

std::int64_t Json::getLong(std::string_view name) const {
    return (*this)[name].asLong();
}

float Json::getFloat(std::string_view name) const {
    return expectedMember(*this, name).asFloat();
}

bool Json::getBool(std::string_view name) const {
    return expectedMember(*this, name).asBool();
}

std::string Json::getString(std::string_view name) const {
    return expectedMember(*this, name).asString();
}

const Json* Json::getObject(std::string_view name) const {
    // Null both for a missing member and for one of another kind.
    return (*this)[name].isObject() ? find(name) : nullptr;
}

const Json* Json::getArray(std::string_view name) const {
    return (*this)[name].isArray() ? find(name) : nullptr;
}

Json& Json::set(std::string_view name, Json value) {
    // Whatever the value held before is lost. The new member comes by value, so it survives even
    // when copied from the content replaced here.
    if (!isObject())
        _value = Members();
    // An existing member keeps its place in the order; a new one goes to the end.
    if (Json* member = find(name))
        *member = std::move(value);
    else
        std::get<Members>(_value).emplace_back(name, std::move(value));
    return *this;
}

void Json::erase(std::string_view name) {
    if (isObject())
        std::erase_if(std::get<Members>(_value), [name](const auto& member) { return member.first == name; });
}

Json& Json::push(Json value) {
    if (!isArray())
        _value = Items();
    std::get<Items>(_value).push_back(std::move(value));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // The two number forms count as different kinds in the plain comparison below, so 1 and 1.0
    // are compared as doubles to come out equal.
    if (isNumber() && other.isNumber() && isInteger() != other.isInteger())
        return asDouble() == other.asDouble();
    return _value == other._value;
}

} // namespace scrapline
