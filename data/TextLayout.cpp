#include "data/TextLayout.h"

#include <algorithm>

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

} // namespace

TextLayout::TextLayout(const Json& written) {
    add(written, -1, {});
}

int TextLayout::add(const Json& value, int parent, std::string_view heldAs) {
    const int holder = static_cast<int>(holders.size());
    holders.push_back({value.isArray(), parent, heldAs});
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

bool TextLayout::mend(Json& value, int holder) const {
    if (!holders[holder].rows)
        return value.isObject() && mendMembers(value, holder);
    if (!value.isArray())
        return false;
    bool damaged = false;
    Json rows = Json::array();
    for (Json row : value.items()) {
        damaged |= row.isObject() && mendMembers(row, holder);
        rows.push(std::move(row));
    }
    value = std::move(rows);
    return damaged;
}

bool TextLayout::mendMembers(Json& object, int holder) const {
    bool damaged = false;
    std::vector<std::pair<std::string, Json>> found;
    std::vector<std::string> names;
    for (const auto& [name, value] : object.members())
        names.push_back(name);
    for (const std::string& name : names) {
        Json& value = *object.find(name);
        if (const TextMember* member = find(name)) {
            if (member->holder == holder && member->holds >= 0)
                damaged |= mend(value, member->holds);
            continue;
        }
        const auto lost = [&](const TextMember& member) {
            return member.holder == holder && !object.has(member.name) && oneByteApart(name, member.name);
        };
        damaged |= std::ranges::any_of(members, lost);
        // What the parser read under a name that the game does not write is found by the names inside it.
        if (const int inner = heldIn(value, holder); inner >= 0 && !object.has(holders[inner].name)) {
            damaged = true;
            Json held = value;
            mend(held, inner);
            found.emplace_back(holders[inner].name, std::move(held));
        }
    }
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
