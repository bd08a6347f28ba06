/*
 * Turns JSON text into the engine's own value tree and back by way of nlohmann's ordered_json,
 * which the header never mentions. Reading parses the whole text into the library's tree while a
 * callback watches depth and repeated names, then copies that tree recursively; writing copies the
 * other way and lets the library print the result. What the library or the callback throws while
 * reading is caught in the parse method, so the caller gets an empty optional and a message.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <unordered_set>
#include <vector>

namespace scrapline {
namespace {

using Parsed = nlohmann::ordered_json;

/// Deeper texts would overflow the stack of everything that walks them.
constexpr int deepestNesting = 200;

Json fromParsed(const Parsed& parsed) {
    Json json;
    if (parsed.is_object()) {
        Json::Members members;
        for (const auto& [name, value] : parsed.items())
            members.emplace_back(name, fromParsed(value));
        json = Json::object(std::move(members));
    } else if (parsed.is_array()) {
        json = Json::array();
        for (const Parsed& item : parsed)
            json.push(fromParsed(item));
    } else if (parsed.is_string()) {
        json = parsed.get<std::string>();
    } else if (parsed.is_boolean()) {
        json = parsed.get<bool>();
    } else if (parsed.is_number()) {
        // The library holds a whole number without a minus sign as unsigned, so a plain 5 arrives
        // that way and still becomes an integer. One above 9223372036854775807 would wrap round to
        // a negative in 64 signed bits, so it becomes a double and loses its last digits instead.
        constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
        const bool tooLarge = parsed.is_number_unsigned() && parsed.get<std::uint64_t>() > largest;
        json = parsed.is_number_float() || tooLarge ? Json(parsed.get<double>()) : Json(parsed.get<std::int64_t>());
    }
    // A JSON null matches none of the branches and leaves the default value.
    return json;
}

Parsed toParsed(const Json& json) {
    Parsed parsed;
    if (json.isObject()) {
        parsed = Parsed::object();
        // Indexing the ordered map appends a name that is new, so the members are printed in the
        // order they have here.
        for (const auto& [name, value] : json.members())
            parsed[name] = toParsed(value);
    } else if (json.isArray()) {
        parsed = Parsed::array();
        for (const Json& item : json.items())
            parsed.push_back(toParsed(item));
    } else if (json.isString()) {
        parsed = json.asString();
    } else if (json.isBool()) {
        parsed = json.asBool();
    } else if (json.isNumber()) {
        // Integers skip the detour through double, which cannot hold every whole number above
        // 2^53.
        parsed = json.isInteger() ? Parsed(json.asLong()) : Parsed(json.asDouble());
    }
    return parsed;
}

} // namespace

std::optional<Json> Json::parse(std::string_view text, std::string* error, bool* duplicates) {
    // The names read so far in each object that is open, and nothing for each open array.
    std::vector<std::unordered_set<std::string>> open;
    // Cleared before anything can fail, so the caller can read it after an early return too.
    if (duplicates)
        *duplicates = false;
    const auto watch = [&](int depth, Parsed::parse_event_t event, Parsed& parsed) {
        using Event = Parsed::parse_event_t;
        // Depth counts the containers already open: a number inside 200 arrays passes, one inside
        // 201 throws. The "] " in the message is there for the handler below, which cuts
        // everything up to it.
        if (depth > deepestNesting)
            throw std::length_error("] nested too deeply");
        if (!duplicates)
            return true;
        // Arrays push a set as well, so that each end event pops its own. In
        // {"a":[{"b":1},{"b":2}],"a":3} the two b fall into different sets, while the second a
        // meets the first.
        if (event == Event::object_start || event == Event::array_start)
            open.emplace_back();
        else if ((event == Event::object_end || event == Event::array_end) && !open.empty())
            open.pop_back();
        else if (event == Event::key && !open.empty() && !open.back().insert(parsed.get<std::string>()).second)
            *duplicates = true;
        // False would make the library drop the value from its tree.
        return true;
    };
    // The library would take a NUL byte for the end of the text.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        if (error)
            *error = fmt::format("a NUL byte at {}", nul);
        return std::nullopt;
    }
    try {
        // The two flags let the parser throw and have it skip comments in the text.
        return fromParsed(Parsed::parse(text, watch, true, true));
    } catch (const std::exception& failure) {
        // The library begins its messages with a code in brackets.
        const std::string_view message = failure.what();
        if (error)
            *error = message.substr(message.find("] ") == std::string_view::npos ? 0 : message.find("] ") + 2);
        return std::nullopt;
    }
}

std::string Json::dump() const {
    // An indent of -1 keeps everything on one line. The replace handler writes U+FFFD for bytes
    // that are not UTF-8, where the default handler would throw.
    return toParsed(*this).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

} // namespace scrapline
