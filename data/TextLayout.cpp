#include "data/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace scrapline {

namespace {

bool holdsRows(const Json& value) {
    return value.isArray() && std::ranges::all_of(value.items(), &Json::isObject);
}

ValueKind kindOf(const Json& value) {
    if (value.isBool())
        return ValueKind::Flag;
    if (value.isNumber())
        return ValueKind::Number;
    const std::string& text = value.asString();
    const bool digits =
        !text.empty() && std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
    return digits ? ValueKind::Digits : ValueKind::Text;
}

/// Whether two names of one length differ in one byte.
bool oneByteApart(std::string_view name, std::string_view other) {
    if (name.size() != other.size())
        return false;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        differ += name[i] != other[i];
    return differ == 1;
}

/// Whether a value read by the parser may be one that took in the rows after it, as damage that turns the text
/// between into digits or into a text does: one that no damaged byte of a value of its kind gives.
bool swallows(const Json& value, ValueKind kind) {
    // Far beyond any number or text that the game saves, under a member of any kind.
    constexpr double largest = 1e19;
    constexpr std::size_t longestText = 64;
    const std::string& text = value.asString();
    if (kind == ValueKind::Digits)
        return std::ranges::count_if(text, [](char c) { return (c < '0' || c > '9') && c != '-'; }) > 1;
    return (value.isNumber() && std::abs(value.asDouble()) >= largest) || text.size() > longestText;
}

} // namespace

TextLayout::TextLayout(const Json& written) {
    add(written, -1, {});
}

int TextLayout::add(const Json& value, int parent, std::string_view heldAs) {
    const int holder = static_cast<int>(holders.size());
    holders.push_back({value.isArray(), parent, heldAs, value.isArray() ? value.size() : 0});
    const auto addMembers = [&](const Json& object, bool nests) {
        for (const auto& [name, member] : object.members()) {
            if (find(name))
                continue;
            members.push_back({name, holder, -1, kindOf(member)});
            const std::size_t added = members.size() - 1;
            if (nests && (member.isObject() || holdsRows(member))) {
                members[added].kind = ValueKind::Holder;
                members[added].holds = add(member, holder, name);
            }
        }
    };
    if (value.isArray()) {
        for (const Json& row : value.items())
            addMembers(row, false);
    } else {
        addMembers(value, true);
    }
    return holder;
}

const TextMember* TextLayout::find(std::string_view name) const {
    const auto member = std::ranges::find(members, name, &TextMember::name);
    return member == members.end() ? nullptr : &*member;
}

bool TextLayout::encloses(int outer, int holder) const {
    while (holder >= 0 && holder != outer)
        holder = holders[holder].parent;
    return holder >= 0;
}

std::string TextLayout::separator(int from, int to, bool newRow) const {
    std::string glue;
    int holder = from;
    for (; holder >= 0 && !encloses(holder, to); holder = holders[holder].parent)
        glue += closing(holder);
    if (holder >= 0)
        glue += holder == to && holders[holder].rows && newRow ? "},{" : ",";
    return glue;
}

std::vector<std::string> TextLayout::separators(int from) const {
    std::vector<std::string> glues;
    std::string closed;
    for (int holder = from; holder >= 0; holder = holders[holder].parent) {
        glues.push_back(closed + ",");
        if (holders[holder].rows)
            glues.push_back(closed + "},{");
        closed += closing(holder);
    }
    glues.push_back(closed);
    return glues;
}

std::size_t TextLayout::twoRows(int holder) const {
    std::size_t row = 0;
    for (const TextMember& member : members) {
        if (member.holder != holder)
            continue;
        // The comma or brace before it, its name and colon, and the shortest value of its kind.
        constexpr std::size_t flag = 4, number = 1, digits = 3, text = 2;
        row += member.name.size() + 4 +
               (member.kind == ValueKind::Flag     ? flag
                : member.kind == ValueKind::Number ? number
                : member.kind == ValueKind::Digits ? digits
                                                   : text);
    }
    return 2 * row + 1;
}

bool TextLayout::mend(Json& value, std::vector<std::pair<std::string, std::size_t>>& placed, int holder) const {
    bool joined = false;
    if (!holders[holder].rows)
        return value.isObject() && mendMembers(value, holder, placed, joined);
    if (!value.isArray())
        return false;
    bool damaged = false, inPlace = true;
    // Older texts may have fewer rows, and rows without members that the game writes now, but never more rows than
    // the game writes. More are a stretch of the text read again, as a page written in the wrong place gives it: the
    // row that it begins in lacks members that the others have, and the rows after it stand again after themselves.
    // So from that row on, or where none lacks one, from the first, no row stands in its place.
    std::size_t cutShort = std::numeric_limits<std::size_t>::max();
    if (value.size() > holders[holder].written) {
        const Json::Items& read = value.items();
        const auto lacks = [&](const Json& row) {
            return row.isObject() && std::ranges::any_of(members, [&](const TextMember& member) {
                       return member.holder == holder && !row.has(member.name) &&
                              std::ranges::any_of(
                                  read, [&](const Json& other) { return other.isObject() && other.has(member.name); });
                   });
        };
        cutShort = static_cast<std::size_t>(std::ranges::find_if(read, lacks) - read.begin());
        damaged = true;
        if (cutShort == read.size()) {
            inPlace = false;
            placed.emplace_back(holders[holder].name, 0);
        }
    }
    Json rows = Json::array();
    for (Json row : value.items()) {
        const bool cut = rows.size() == cutShort;
        damaged |= row.isObject() && mendMembers(row, holder, placed, joined);
        // The rows after one that may have taken in others no longer stand in their places.
        if (std::exchange(joined, false) || cut) {
            damaged = true;
            if (std::exchange(inPlace, false))
                placed.emplace_back(holders[holder].name, rows.size() + 1);
        }
        rows.push(std::move(row));
    }
    value = std::move(rows);
    return damaged;
}

bool TextLayout::mendMembers(Json& object, int holder, std::vector<std::pair<std::string, std::size_t>>& placed,
                             bool& joined) const {
    bool damaged = false;
    std::vector<std::pair<std::string, Json>> found;
    std::vector<std::string> names, after;
    for (const auto& [name, value] : object.members())
        names.push_back(name);
    const auto missing = [&](const TextMember& member) { return member.holder == holder && !object.has(member.name); };
    for (const std::string& name : names) {
        Json& value = *object.find(name);
        if (joined) {
            after.push_back(name);
            continue;
        }
        if (const TextMember* member = find(name); member && member->holder == holder) {
            if (member->holds >= 0) {
                damaged |= mend(value, placed, member->holds);
            } else if (holders[holder].rows && swallows(value, member->kind)) {
                // Such a value, which one damaged byte does not give, may have taken in the rows after it.
                damaged = joined = true;
                after.push_back(name);
            }
            continue;
        }
        // A name that is no member's of this object or row is damage, however many of its bytes changed: it may be
        // that of a member missing here, which is then lost rather than absent as in an older text. A missing member's
        // name but for one byte is only that; any other may, in a row, be damage that joined rows, and what follows it
        // may be another row's.
        damaged = true;
        if (std::ranges::none_of(
                members, [&](const TextMember& member) { return missing(member) && oneByteApart(name, member.name); }))
            joined = holders[holder].rows;
        // What the parser read under such a name is found by the names inside it.
        if (const int inner = heldIn(value, holder); inner >= 0 && !object.has(holders[inner].name)) {
            Json held = value;
            mend(held, placed, inner);
            found.emplace_back(holders[inner].name, std::move(held));
        }
    }
    if (holders[holder].rows)
        for (const std::string& name : after)
            object.erase(name);
    for (auto& [name, value] : found)
        if (!object.has(name))
            object.set(name, std::move(value));
    return damaged;
}

int TextLayout::heldIn(const Json& value, int holder) const {
    const auto namesOf = [&](const Json& object) {
        for (const auto& [name, member] : object.members())
            if (const TextMember* known = find(name); known && holders[known->holder].parent == holder)
                return known->holder;
        return -1;
    };
    if (value.isObject()) {
        const int inner = namesOf(value);
        return inner >= 0 && !holders[inner].rows ? inner : -1;
    }
    for (const Json& row : value.items()) {
        const int inner = row.isObject() ? namesOf(row) : -1;
        if (inner >= 0)
            return holders[inner].rows ? inner : -1;
    }
    return -1;
}

} // namespace scrapline
