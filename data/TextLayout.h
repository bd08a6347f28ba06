#pragma once

#include "engine/core/Json.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a saved text is laid out, which is all that there is to go by where the text is damaged.

namespace scrapline {

/// An object of a text, or the rows of a list, which are objects with the same members.
struct TextHolder {
    bool rows;
    int parent;
    /// The member of the parent that holds it; empty for the text itself.
    std::string_view name;
    /// How many rows the game writes.
    std::size_t written = 0;
};

/// What the game writes as a member's value, which tells what one damaged byte can have made of it.
enum class ValueKind { Flag, Number, Digits, Text, Holder };

/// A member that a text may have, and the holder that it is itself if its value is an object or a list of rows.
struct TextMember {
    std::string_view name;
    int holder, holds;
    ValueKind kind;
};

/// The holders and members of a text as the game writes it. The members of an object may hold objects or rows in turn,
/// those of rows only values. A name that comes again in another holder counts in the first.
class TextLayout {
public:
    explicit TextLayout(const Json& written);

    std::vector<TextHolder> holders;
    std::vector<TextMember> members;

    /// Null for a name that the game does not write.
    const TextMember* find(std::string_view name) const;

    /// What a sound text has after the value of a member of `from`: the separator before the next member, of `to`, in
    /// a row of its own if `newRow`; or with `to` -1, the end of the text.
    std::string separator(int from, int to, bool newRow) const;
    /// All that a sound text may have after the value of a member of `from`.
    std::vector<std::string> separators(int from) const;

    /// The fewest bytes that two rows of a list take as the game writes them, with the separator between them.
    std::size_t twoRows(int holder) const;

    /// Of a text that parses, as the parser read it: gives back the objects and rows that it read under a name that
    /// is not theirs to the members of that name, and drops what follows a name that may have joined two rows. Returns
    /// whether the text is damaged, as any name shows that is no member's of its object or row: the members missing
    /// there are lost. `placed` gets, for each list whose later rows no longer stand in their places, how many do.
    bool mend(Json& value, std::vector<std::pair<std::string, std::size_t>>& placed, int holder = 0) const;

private:
    int add(const Json& value, int parent, std::string_view heldAs);
    bool mendMembers(Json& object, int holder, std::vector<std::pair<std::string, std::size_t>>& placed,
                     bool& joined) const;
    /// The holder inside `holder` whose members `value` has, or -1.
    int heldIn(const Json& value, int holder) const;
    bool encloses(int outer, int holder) const;
    std::string_view closing(int holder) const { return holders[holder].rows ? "}]" : "}"; }
};

/// A damaged text, read by the names of its members.
struct SalvagedText {
    Json json;
    /// For each list, by the member that holds it (empty for the text itself): how many of its first rows stand in
    /// their places. The rows after them were found after damage that may have hidden whole rows, so only a member of
    /// their own can say where they belong.
    std::vector<std::pair<std::string, std::size_t>> placed;
};

/// The members of a damaged text that are found by their names with intact values, each in its own object or row.
SalvagedText salvage(std::string_view text, const TextLayout& layout);

} // namespace scrapline
