#pragma once

#include "engine/core/BigInt.h"
#include "engine/core/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

// A saved record is listed once, as a function that hands each member's name and field to a reader or a writer.

namespace scrapline {

class SavedText;

/// The numbers that a member may hold.
struct SavedRange {
    double low, high;
    /// One outside is brought to the nearer end. Otherwise it counts as unreadable.
    bool clamps = false;

    /// For a value that serves as an index.
    static constexpr SavedRange upTo(std::size_t last) { return {0, static_cast<double>(last), true}; }
    /// Far beyond any play, yet safe to add to and to convert to an int.
    static constexpr SavedRange count() { return {0, 1e9}; }
    /// For levels, and for multipliers and rewards, which get summed and multiplied.
    static constexpr SavedRange small(double low = 0) { return {low, 1e6}; }
    /// Time away is taken off a countdown without a floor, and is negative when the clock was set back.
    static constexpr SavedRange seconds() { return {-1e10, 1e10}; }
};

/// Reads the members of a saved object into fields. One that is unreadable leaves its field as it is and marks the
/// text as damaged.
class RecordReader {
public:
    /// Whether a missing member is damage too.
    enum class Members { Required, Optional };

    RecordReader(SavedText& text, const Json& record, Members members);

    void operator()(std::string_view name, bool& field);
    void operator()(std::string_view name, std::string& field);
    void operator()(std::string_view name, BigInt& field, int least = 0);
    void operator()(std::string_view name, int& field, SavedRange range = SavedRange::count());
    void operator()(std::string_view name, float& field, SavedRange range = SavedRange::count());
    void operator()(std::string_view name, std::int64_t& field);

private:
    const Json* find(std::string_view name);
    template <class Number>
    void readNumber(std::string_view name, Number& field, SavedRange range);

    SavedText& _text;
    const Json& _record;
    Members _members;
};

/// Makes an object of the fields that it is handed, in that order.
struct RecordWriter {
    void operator()(std::string_view name, const BigInt& field, int /*least*/ = 0) {
        record.set(name, field.toString());
    }
    template <class Field>
    void operator()(std::string_view name, const Field& field, SavedRange /*range*/ = {}) {
        record.set(name, field);
    }

    Json record = Json::object();
};

} // namespace scrapline
