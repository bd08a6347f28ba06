#include "data/SavedText.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

// A damaged text is read by the names of its members, not by its brackets and quotes: one damaged byte there would
// throw a reading off for the rest of the text. Each member is found by its name, and it is the members around it that
// say which object or row it is in. Its value is taken where it is followed by exactly what a sound text has there.

/// An object of a text, or the rows of a list, which are objects with the same members.
struct Holder {
    bool rows;
    int parent;
    /// The member of the parent that holds it.
    std::string_view name;
};

/// A member that a text may have, and the holder that it is itself if its value is an object or a list of rows.
struct Member {
    std::string_view name;
    int holder, holds;
};

/// The holders and members of a text as the game writes it. The members of an object may hold objects or rows in turn,
/// those of rows only values. A name that comes again in another holder counts in the first.
struct Layout {
    std::vector<Holder> holders;
    std::vector<Member> members;

    explicit Layout(const Json& written) { add(written, -1, {}); }

    int add(const Json& value, int parent, std::string_view heldAs) {
        const int holder = static_cast<int>(holders.size());
        holders.push_back({value.isArray(), parent, heldAs});
        const auto addMembers = [&](const Json& object, bool nests) {
            for (const auto& [name, member] : object.members()) {
                if (knows(name))
                    continue;
                members.push_back({name, holder, -1});
                const std::size_t added = members.size() - 1;
                if (nests &&
                    (member.isObject() || (member.isArray() && std::ranges::all_of(member.items(), &Json::isObject))))
                    members[added].holds = add(member, holder, name);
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

    bool knows(std::string_view name) const {
        return std::ranges::any_of(members, [&](const Member& member) { return member.name == name; });
    }

    /// Whether a member that holds others is missing from `object`, of `holder`, beside one that the game does not
    /// write: as a rule the same with a damaged name, which a sound text can have too.
    bool hidesMembers(const Json& object, int holder) const {
        const bool strange =
            std::ranges::any_of(object.members(), [&](const auto& member) { return !knows(member.first); });
        return std::ranges::any_of(members, [&](const Member& member) {
            const Json* value = member.holder == holder && member.holds >= 0 ? object.find(member.name) : nullptr;
            return member.holder == holder && member.holds >= 0 &&
                   (!value ? strange : value->isObject() && hidesMembers(*value, member.holds));
        });
    }

    bool encloses(int outer, int holder) const {
        while (holder >= 0 && holder != outer)
            holder = holders[holder].parent;
        return holder >= 0;
    }

    std::string_view closing(int holder) const { return holders[holder].rows ? "}]" : "}"; }

    /// What a sound text has after the value of a member of `from`: the separator before the next member, of `to`, in
    /// a row of its own if `newRow`; or with `to` -1, the end of the text.
    std::string separator(int from, int to, bool newRow) const {
        std::string glue;
        int holder = from;
        for (; holder >= 0 && !encloses(holder, to); holder = holders[holder].parent)
            glue += closing(holder);
        if (holder >= 0)
            glue += holder == to && holders[holder].rows && newRow ? "},{" : ",";
        return glue;
    }

    /// All that a sound text may have after the value of a member of `from`.
    std::vector<std::string> separators(int from) const {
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
};

/// Where the name of a member stands: its opening quote.
struct Anchor {
    std::size_t at;
    const Member* member;
    /// Whether each byte of `,"name":` is as written, with `{` also for the comma. A name with one damaged byte still
    /// says where its member stands, but its value is not taken.
    bool exact;

    std::size_t end() const { return at + member->name.size() + 3; }
    bool overlaps(const Anchor& other) const { return at <= other.end() && other.at <= end(); }
};

/// How many of the bytes at `at` differ from `"name":` and the comma or brace before it, as far as two.
int misses(std::string_view text, std::size_t at, std::string_view name) {
    const std::size_t length = name.size() + 3;
    if (at + length > text.size())
        return 2;
    int missed = at == 0 || (text[at - 1] != ',' && text[at - 1] != '{');
    for (std::size_t i = 0; i < length && missed < 2; ++i) {
        const char written = i == 0 || i == length - 2 ? '"' : i == length - 1 ? ':' : name[i - 1];
        missed += text[at + i] != written;
    }
    return missed;
}

/// The names of members in the text, in their order.
std::vector<Anchor> findNames(std::string_view text, const Layout& layout) {
    std::vector<Anchor> names, damaged;
    for (std::size_t at = 0; at < text.size(); ++at)
        for (const Member& member : layout.members)
            if (const int missed = misses(text, at, member.name); missed < 2)
                (missed == 0 ? names : damaged).push_back({at, &member, missed == 0});
    // Bytes that could be either of two damaged names are the one that starts first.
    for (const Anchor& name : damaged)
        if (std::ranges::none_of(names, [&](const Anchor& found) { return found.overlaps(name); }))
            names.push_back(name);
    std::ranges::sort(names, {}, &Anchor::at);
    return names;
}

/// The string, number, true, false or null at the start of `text`, and its length.
std::optional<std::pair<Json, std::size_t>> valueAt(std::string_view text) {
    std::size_t end = 0;
    if (text.starts_with('"')) {
        for (end = 1; end < text.size() && text[end] != '"'; ++end)
            end += text[end] == '\\';
        if (++end > text.size())
            return std::nullopt;
    } else {
        const auto inWord = [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' ||
                   c == '.';
        };
        while (end < text.size() && inWord(text[end]))
            ++end;
    }
    std::optional<Json> value = Json::parse(text.substr(0, end));
    if (!value)
        return std::nullopt;
    return std::pair{std::move(*value), end};
}

/// Whether `text` is `glue`, or `glue` and then a member whose name is not known.
bool isGlue(std::string_view text, std::string_view glue) {
    return text.starts_with(glue) && (text.size() == glue.size() || text[glue.size()] == '"');
}

/// The members of a damaged text that are found by their names with intact values.
Json salvage(std::string_view text, const Layout& layout) {
    const std::vector<Anchor> names = findNames(text, layout);
    const std::size_t holderCount = layout.holders.size();

    // A row of a list begins after the brackets between two rows, or where a name of its members comes again.
    std::vector<int> rowOf(names.size()), rowCount(holderCount);
    std::vector<bool> beginsRow(names.size());
    std::vector<std::vector<std::string_view>> inRow(holderCount);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Member& member = *names[i].member;
        if (!layout.holders[member.holder].rows)
            continue;
        std::vector<std::string_view>& seen = inRow[member.holder];
        const bool afterRow =
            i > 0 && names[i - 1].member->holder == member.holder &&
            text.substr(names[i - 1].at, names[i].at - names[i - 1].at).find("},{") != std::string_view::npos;
        if (rowCount[member.holder] == 0 || afterRow || std::ranges::find(seen, member.name) != seen.end()) {
            ++rowCount[member.holder];
            seen.clear();
            beginsRow[i] = true;
        }
        seen.push_back(member.name);
        rowOf[i] = rowCount[member.holder] - 1;
    }

    std::vector<std::vector<Json>> objects(holderCount);
    for (std::size_t holder = 0; holder < holderCount; ++holder)
        objects[holder].assign(layout.holders[holder].rows ? rowCount[holder] : 1, Json::object());
    std::vector<bool> found(holderCount);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Member& member = *names[i].member;
        if (member.holds >= 0)
            found[member.holds] = true;
        const bool last = i + 1 == names.size();
        const std::size_t from = names[i].end(), to = last ? text.size() : names[i + 1].at;
        auto value = member.holds < 0 && names[i].exact ? valueAt(text.substr(from, to - from)) : std::nullopt;
        if (!value)
            continue;
        const std::string_view after = text.substr(from + value->second, to - from - value->second);
        // A number at the end of a text that is cut short may have lost digits.
        const bool intact =
            last ? (!after.empty() || !value->first.isNumber()) &&
                       std::ranges::any_of(
                           layout.separators(member.holder),
                           [&](const std::string& glue) { return glue.starts_with(after) || isGlue(after, glue); })
                 : isGlue(after, layout.separator(member.holder, names[i + 1].member->holder, beginsRow[i + 1]));
        if (intact)
            objects[member.holder][rowOf[i]].set(member.name, std::move(value->first));
    }

    // Holders come after those that hold them. One is kept if its name or any member of it was found.
    for (std::size_t holder = holderCount; holder-- > 1;) {
        const Holder& held = layout.holders[holder];
        Json value = held.rows ? Json::array(std::move(objects[holder])) : std::move(objects[holder].front());
        if (found[holder] || value.size() > 0)
            objects[held.parent].front().set(held.name, std::move(value));
    }
    return layout.holders.front().rows ? Json::array(std::move(objects.front())) : std::move(objects.front().front());
}

} // namespace

void keepDamaged(std::string_view key, std::string_view text) {
    Prefs::setString(fmt::format("{}.damaged", key), text);
    Log::error(fmt::format(
        R"(the saved "{0}" is damaged; what can be read is used, and the text is kept as "{0}.damaged")", key));
}

std::optional<SavedText> SavedText::read(std::string_view key, const Json& written) {
    std::string text = Prefs::getString(key);
    if (text.empty())
        return std::nullopt;
    return SavedText(key, std::move(text), written);
}

SavedText::SavedText(std::string_view key, std::string text, const Json& written) : _key(key), _text(std::move(text)) {
    const Layout layout(written);
    std::optional<Json> parsed = Json::parse(_text);
    const bool fits = parsed && (written.isArray() ? parsed->isArray() : parsed->isObject());
    const bool sound = fits && !(parsed->isObject() && layout.hidesMembers(*parsed, 0));
    if (parsed && !fits)
        _json = written.isArray() ? Json::array() : Json::object();
    else
        _json = sound ? std::move(*parsed) : salvage(_text, layout);
    _whole = expect(sound);
}

bool SavedText::expect(bool holds) {
    if (!holds && !std::exchange(_reported, true))
        keepDamaged(_key, _text);
    return holds;
}

std::vector<Json> SavedText::arrange(const Json& list, int count, const std::function<int(const Json&)>& placeOf) {
    const Json::Items& rows = list.items();
    const int rowCount = static_cast<int>(rows.size());
    expect(rowCount == count);
    std::vector<Json> places(count);
    const auto put = [&](int row, int place) {
        const bool fits = place >= 0 && place < count && places[place].isNull() && rows[row].isObject();
        if (fits)
            places[place] = rows[row];
        return fits;
    };
    std::vector<int> strays;
    for (int row = 0; row < rowCount; ++row)
        if (!expect(placeOf(rows[row]) == row && put(row, row)))
            strays.push_back(row);
    std::erase_if(strays, [&](int row) { return put(row, placeOf(rows[row])); });
    for (const int row : strays)
        put(row, row);
    return places;
}

} // namespace scrapline
