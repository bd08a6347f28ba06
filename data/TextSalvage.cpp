#include "data/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace scrapline {

namespace {

// A damaged text is read by the names of its members, not by its brackets and quotes: one damaged byte there would
// throw a reading off for the rest of the text. Each member is found by its name, which says which object or list it
// is in, and its value is taken where it is followed by just what a sound text has there. The rows of a list are told
// apart by what stands between them: where that is what a sound text has but for one byte at most, it says how many
// rows begin there. Damage that is worse may have hidden whole rows, so the rows after it are no longer counted; a row
// is then told only by the separator before it, and its members up to there are lost.

constexpr std::string_view nextRow = "},{", firstRow = "[{";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Where the name of a member stands.
struct Anchor {
    /// Its opening quote, and just past its colon.
    std::size_t at, end;
    const TextMember* member;
    /// Whether each byte of `"name":` and of the comma or brace before it is as written, and the name after it may
    /// follow it. A name with one damaged byte still says where its member stands, but its value is not taken.
    bool exact;
};

int differ(std::string_view text, std::string_view sound) {
    int missed = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        missed += text[i] != sound[i];
    return missed;
}

/// How many of the bytes at `at` differ from `"name":` and the comma or brace before it, as far as two. JSON allows
/// spaces before the name and around the colon. Sets `end` past the colon.
int misses(std::string_view text, std::size_t at, std::string_view name, std::size_t& end) {
    const std::size_t quoted = name.size() + 2;
    if (at + quoted >= text.size())
        return 2;
    int missed = text[at] != '"';
    for (std::size_t i = 0; i < name.size() && missed < 2; ++i)
        missed += text[at + 1 + i] != name[i];
    missed += text[at + quoted - 1] != '"';
    if (missed >= 2)
        return 2;
    std::size_t colon = at + quoted;
    while (colon + 1 < text.size() && isSpace(text[colon]))
        ++colon;
    if (text[colon] != ':') {
        ++missed;
        colon = at + quoted;
    }
    std::size_t lead = at;
    while (lead > 0 && isSpace(text[lead - 1]))
        --lead;
    missed += lead == 0 || (text[lead - 1] != ',' && text[lead - 1] != '{');
    end = colon + 1;
    return std::min(missed, 2);
}

/// The names of members in the text, in their order, in time in step with the text's length.
std::vector<Anchor> findNames(std::string_view text, const TextLayout& layout) {
    std::vector<Anchor> exact, damaged;
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const TextMember& member : layout.members) {
            std::size_t end = 0;
            if (const int missed = misses(text, at, member.name, end); missed < 2)
                (missed == 0 ? exact : damaged).push_back({at, end, &member, missed == 0});
        }
    }
    // Bytes that could be either of two damaged names are the one that starts first, and an exact name beats both.
    // Exact names never overlap, so the last that starts before a damaged one ends is the only one that may touch it.
    std::vector<Anchor> kept;
    std::size_t reach = 0;
    for (const Anchor& name : damaged) {
        const auto after = std::ranges::upper_bound(exact, name.end, {}, &Anchor::at);
        const bool onExact = after != exact.begin() && std::prev(after)->end >= name.at;
        if (!onExact && (kept.empty() || name.at > reach)) {
            kept.push_back(name);
            reach = std::max(reach, name.end);
        }
    }
    std::vector<Anchor> names;
    std::ranges::merge(exact, kept, std::back_inserter(names), {}, &Anchor::at, &Anchor::at);
    return names;
}

/// Whether the bytes before `at`, spaces aside, are `opening` after the colon of a name, or after its quote where the
/// colon was taken out, as a sound text opens the value of a member that holds an object or rows.
bool opensValue(std::string_view text, std::size_t at, std::string_view opening) {
    for (std::size_t i = opening.size() + 1; i-- > 0; --at) {
        while (at > 0 && isSpace(text[at - 1]))
            --at;
        if (at == 0 || (i > 0 ? text[at - 1] != opening[i - 1] : text[at - 1] != ':' && text[at - 1] != '"'))
            return false;
    }
    return true;
}

/// The names that stand where their members can. In a sound text the names of one object or list stand together: a
/// name of an object that encloses the one read so far follows that one's closing bracket, and a name of one inside it
/// follows the name that holds that one or another of its members. One that stands elsewhere is damage, as a byte
/// taken out of a name or put into it that leaves another member's (`_CurshedNum` of `jachievement` and the player's
/// own `CurshedNum`), and is read as a name that the game does not write: its value is no member's. Where the name
/// that holds an object is damaged past finding, the opening of its value still says that its members follow. The game
/// writes the members of an object in one order, so a name that comes after a later one of its object stands elsewhere
/// too: where the counters' opening is lost with their name, one of them that a byte made the player's own is known
/// by the player's members before it, or else by the counter after it, which no member of the player is followed by.
std::vector<Anchor> inTheirHolders(std::string_view text, const std::vector<Anchor>& names, const TextLayout& layout) {
    const auto depth = [&](int holder) {
        int levels = 0;
        for (; holder > 0; holder = layout.holders[holder].parent)
            ++levels;
        return levels;
    };
    std::vector<Anchor> standing;
    // The holder that the names that stand have the reading in, and the last whole name that stands in each object.
    int inside = 0;
    std::vector<const TextMember*> latest(layout.holders.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int holder = names[i].member->holder;
        // The nearest holder that encloses both: the name leaves the holder read so far unless it is that one, and
        // enters its own unless it is that one.
        int common = inside, other = holder;
        while (depth(common) > depth(other))
            common = layout.holders[common].parent;
        while (depth(other) > depth(common))
            other = layout.holders[other].parent;
        while (common != other) {
            common = layout.holders[common].parent;
            other = layout.holders[other].parent;
        }
        const std::size_t previous = i == 0 ? 0 : names[i - 1].end;
        const bool closed = text.substr(previous, names[i].at - previous).find_first_of("}]") != std::string_view::npos;
        const bool entered =
            common == holder || opensValue(text, names[i].at, layout.holders[holder].rows ? "[{" : "{");
        // A name that stands before one of an object whose opening is lost may be that object's too.
        if (!entered && !standing.empty() && standing.back().at == names[i - 1].at)
            standing.back().exact = false;
        if ((common != inside && !closed) || !entered || (latest[holder] && names[i].member < latest[holder]))
            continue;
        inside = names[i].member->holds >= 0 ? names[i].member->holds : holder;
        if (names[i].exact && !layout.holders[holder].rows)
            latest[holder] = names[i].member;
        standing.push_back(names[i]);
    }
    return standing;
}

/// The text without the spaces that JSON allows between its parts.
std::string compact(std::string_view text) {
    std::string tight;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        if (quoted && text[i] == '\\' && i + 1 < text.size())
            tight += text[i++];
        if (quoted || !isSpace(text[i]))
            tight += text[i];
    }
    return tight;
}

/// The string, number, true, false or null at the start of `text`, and the length up to its end.
std::optional<std::pair<Json, std::size_t>> valueAt(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && isSpace(text[begin]))
        ++begin;
    std::size_t end = begin;
    if (text.substr(begin).starts_with('"')) {
        for (++end; end < text.size() && text[end] != '"'; ++end)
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
    std::optional<Json> value = Json::parse(text.substr(begin, end - begin));
    if (!value)
        return std::nullopt;
    return std::pair{std::move(*value), end};
}

/// How many bytes of a value of this kind must be damaged to give `value`, as far as two.
int damageIn(std::string_view value, ValueKind kind) {
    constexpr int more = 2;
    const auto strays = [&](std::string_view inner, auto fits) {
        return static_cast<int>(std::ranges::count_if(inner, [&](char c) { return !fits(c); }));
    };
    const auto word = [&](std::string_view sound) {
        return value.size() == sound.size() ? differ(value, sound) : more;
    };
    // A kind's text is short and has no brackets, quotes or separators: a longer run without them is rarely damage.
    constexpr std::size_t longestNumber = 24, longestText = 64;
    switch (kind) {
    case ValueKind::Flag: return std::min({word("true"), word("false"), more});
    case ValueKind::Number:
        if (value.empty() || value.size() > longestNumber)
            return more;
        if (const std::optional<Json> read = Json::parse(value); read && read->isNumber())
            return 0;
        return std::min(strays(value,
                               [](char c) {
                                   return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' ||
                                          c == 'E';
                               }),
                        more);
    case ValueKind::Digits:
    case ValueKind::Text: {
        if (value.size() < 2)
            return more;
        const std::string_view inner = value.substr(1, value.size() - 2);
        const bool digits = kind == ValueKind::Digits;
        if (!digits && inner.size() > longestText)
            return more;
        const int quotes = (value.front() != '"') + (value.back() != '"');
        const int inside = strays(inner, [&](char c) {
            if (digits)
                return (c >= '0' && c <= '9') || c == '-';
            return static_cast<unsigned char>(c) >= ' ' &&
                   std::string_view(R"("\{}[]:,)").find(c) == std::string_view::npos;
        });
        return std::min({quotes + inside, word("null"), more});
    }
    case ValueKind::Holder: break;
    }
    return more;
}

/// How many rows begin between two members of a list, and whether that is sure.
struct RowsBetween {
    int begun = 0;
    bool sure = false;
};

std::size_t skipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return at;
}

/// Whether what stands between the separators of rows in `text` is each one row whose members are all lost, and the
/// text ends with a separator; then how many there are, and where the first begins. Lengths are of the text as it
/// is, spaces and all: a row of a list has no bracket inside, and a separator damaged in one byte keeps one, so one
/// damaged in more would only hide in a row that is as long as two. With `leading`, what stands before the first
/// separator is such a row too.
std::optional<int> lostRows(std::string_view text, std::size_t twoRows, bool leading, std::size_t& first) {
    std::vector<std::pair<std::size_t, std::size_t>> separators;
    for (std::size_t at = text.find('}'); at != std::string_view::npos; at = text.find('}', at + 1)) {
        std::size_t next = skipSpaces(text, at + 1);
        if (next < text.size() && text[next] == ',' && (next = skipSpaces(text, next + 1)) < text.size() &&
            text[next] == '{')
            separators.emplace_back(at, next + 1);
    }
    if (separators.empty() || skipSpaces(text, separators.back().second) != text.size())
        return std::nullopt;
    first = separators.front().first;
    const auto isRow = [&](std::size_t from, std::size_t to) {
        return to - from < twoRows && text.substr(from, to - from).find_first_of("{}[]") == std::string_view::npos;
    };
    if (leading && !isRow(0, first))
        return std::nullopt;
    for (std::size_t i = 1; i < separators.size(); ++i)
        if (!isRow(separators[i - 1].second, separators[i].first))
            return std::nullopt;
    return static_cast<int>(separators.size());
}

/// `between` is what stands after the colon of a member of kind `kind` and before the quote of the next member of the
/// same list: the value, then a comma or a separator of rows.
RowsBetween rowsBetween(std::string_view between, ValueKind kind) {
    // Each way in which a sound text can have been damaged into `between`, with the bytes that it takes. The one that
    // takes fewest says how many rows begin, if it takes one byte at most and no other takes as few.
    std::vector<std::pair<int, int>> ways;
    const std::string tight = compact(between);
    const std::size_t length = tight.size();
    if (length >= 1)
        ways.emplace_back(damageIn(tight.substr(0, length - 1), kind) + (tight.back() != ','), 0);
    if (length > nextRow.size())
        ways.emplace_back(damageIn(tight.substr(0, length - 3), kind) + differ(tight.substr(length - 3), nextRow), 1);
    // Where JSON's spaces stand, a damaged byte may have become one, which a sound text does not show, and a space
    // may have become another byte.
    if (between.find_first_of(" \t\n\r") != std::string_view::npos) {
        ways.emplace_back(damageIn(tight, kind) + 1, 0);
        if (length >= 2)
            ways.emplace_back(damageIn(tight.substr(0, length - 2), kind) + (tight[length - 2] != ',') + 1, 0);
        for (const std::string_view glue : {"},", "}{", ",{"})
            if (tight.ends_with(glue))
                ways.emplace_back(damageIn(tight.substr(0, length - 2), kind) + 1, 1);
    }
    // Rows whose every member is lost between whole separators count for nothing here: a stretch of the text read
    // again, as a page written in the wrong place gives it, makes one of the bytes that its seam joins, and the rows
    // after it would stand one off. They take none of the ways above, whose values hold no separator.
    if (ways.empty())
        return {};
    const std::pair<int, int> fewest = std::ranges::min(ways);
    const bool alone = std::ranges::none_of(
        ways, [&](const auto& way) { return way.first == fewest.first && way.second != fewest.second; });
    return {fewest.second, fewest.first <= 1 && alone};
}

/// The same for what stands before the first member of a list, after the colon of the member that holds it or at the
/// start of the text.
RowsBetween rowsBefore(std::string_view between, std::size_t twoRows) {
    if (const std::string tight = compact(between); tight.size() == firstRow.size())
        return {0, differ(tight, firstRow) <= 1};
    std::size_t opened = skipSpaces(between, 0), first = 0;
    if (opened == between.size() || between[opened] != '[')
        return {};
    opened = skipSpaces(between, opened + 1);
    if (opened == between.size() || between[opened] != '{')
        return {};
    const std::optional<int> rows = lostRows(between.substr(opened + 1), twoRows, true, first);
    return rows ? RowsBetween{*rows, true} : RowsBetween{};
}

/// Whether `text` is `glue`, or `glue` and then a member whose name is not known, spaces aside.
bool isGlue(std::string_view text, std::string_view glue) {
    const std::string tight = compact(text);
    return tight.starts_with(glue) && (tight.size() == glue.size() || tight[glue.size()] == '"');
}

/// The place of a member in its holder: the row, for a list, and whether that is counted or only found after damage.
struct Place {
    int row = 0;
    bool counted = true, lost = false;
};

/// A list as it is read.
struct ListReading {
    bool started = false, counted = true, told = false;
    int row = 0, countedRows = 0, foundRows = 0;
};

std::vector<Place> placesOf(std::string_view text, const std::vector<Anchor>& names, const TextLayout& layout,
                            std::vector<ListReading>& lists) {
    std::vector<Place> places(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int holder = names[i].member->holder;
        if (!layout.holders[holder].rows)
            continue;
        ListReading& list = lists[holder];
        const std::size_t from = i == 0 ? 0 : names[i - 1].end;
        const std::string_view between = text.substr(from, names[i].at - from);
        const bool opens = i == 0 ? holder == 0 : names[i - 1].member->holds == holder;
        RowsBetween rows;
        if (list.started && names[i - 1].member->holder == holder) {
            // The game writes the members of each row in one order, from the same first one to the same last: a row
            // that skips one, begins with another or ends before the last has lost more than one byte there, or goes
            // on with a stretch of the text read again, and the rows before the next one may be more or fewer than
            // counted.
            const bool follows = names[i].member == names[i - 1].member + 1;
            const bool opensRow = names[i].member == &*std::ranges::find(layout.members, holder, &TextMember::holder);
            const bool endsRow = names[i - 1].member + 1 == layout.members.data() + layout.members.size() ||
                                 names[i - 1].member[1].holder != holder;
            rows = rowsBetween(between, names[i - 1].member->kind);
            rows.sure = rows.sure && (rows.begun == 0 ? follows : opensRow && endsRow);
        } else if (!list.started && opens) {
            rows = rowsBefore(between, layout.twoRows(holder));
        }
        if (rows.sure) {
            list.row = list.started ? list.row + rows.begun : rows.begun;
            if (!list.counted && rows.begun > 0) {
                list.told = true;
                ++list.foundRows;
            }
        } else {
            if (list.counted)
                list.countedRows = list.started ? list.row + 1 : 0;
            list.counted = false;
            const std::string tight = compact(between);
            list.told = tight.ends_with(nextRow) || tight.ends_with(firstRow);
            list.foundRows += list.told;
        }
        list.started = true;
        if (list.counted)
            list.countedRows = list.row + 1;
        places[i] = list.counted ? Place{list.row} : Place{list.foundRows - 1, false, !list.told};
    }
    return places;
}

/// Of a member that a row or object has twice, neither value can be trusted.
void loseTwice(const std::vector<Anchor>& names, const TextLayout& layout, std::vector<Place>& places) {
    std::unordered_map<std::uint64_t, std::size_t> first;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].exact || places[i].lost)
            continue;
        const auto member = static_cast<std::uint64_t>(names[i].member - layout.members.data());
        const std::uint64_t key =
            (member << 33U) | (std::uint64_t{places[i].counted} << 32U) | static_cast<std::uint32_t>(places[i].row);
        if (const auto [seen, added] = first.try_emplace(key, i); !added)
            places[i].lost = places[seen->second].lost = true;
    }
}

} // namespace

SalvagedText salvage(std::string_view text, const TextLayout& layout) {
    const std::vector<Anchor> names = inTheirHolders(text, findNames(text, layout), layout);
    const std::size_t holderCount = layout.holders.size();
    std::vector<ListReading> lists(holderCount);
    std::vector<Place> places = placesOf(text, names, layout, lists);
    loseTwice(names, layout, places);

    std::vector<std::vector<Json>> counted(holderCount), found(holderCount);
    for (std::size_t holder = 0; holder < holderCount; ++holder) {
        const bool rows = layout.holders[holder].rows;
        counted[holder].assign(rows ? lists[holder].countedRows : 1, Json::object());
        found[holder].assign(rows ? lists[holder].foundRows : 0, Json::object());
    }
    std::vector<bool> named(holderCount);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const TextMember& member = *names[i].member;
        if (member.holds >= 0)
            named[member.holds] = true;
        const Place& place = places[i];
        if (member.holds >= 0 || !names[i].exact || place.lost)
            continue;
        const bool last = i + 1 == names.size();
        const std::size_t from = names[i].end, to = last ? text.size() : names[i + 1].at;
        auto value = valueAt(text.substr(from, to - from));
        if (!value)
            continue;
        const std::string_view after = text.substr(from + value->second, to - from - value->second);
        const std::vector<std::string> glues = layout.separators(member.holder);
        const auto anyGlue = [&](const std::string& glue) { return isGlue(after, glue); };
        bool intact = false;
        if (last) {
            // A number at the end of a text that is cut short may have lost digits.
            const std::string tight = compact(after);
            intact = (!tight.empty() || !value->first.isNumber()) &&
                     std::ranges::any_of(glues, [&](const std::string& glue) {
                         return glue.starts_with(tight) || isGlue(tight, glue);
                     });
        } else if (const Place& next = places[i + 1]; next.lost || !next.counted || !place.counted) {
            intact = std::ranges::any_of(glues, anyGlue);
        } else {
            const bool newRow = names[i + 1].member->holder == member.holder && next.row != place.row;
            intact = isGlue(after, layout.separator(member.holder, names[i + 1].member->holder, newRow));
        }
        if (intact)
            (place.counted ? counted : found)[member.holder][place.row].set(member.name, std::move(value->first));
    }

    // Holders come after those that hold them. One is kept if its name or any member of it was found.
    SalvagedText salvaged;
    for (std::size_t holder = holderCount; holder-- > 0;) {
        const TextHolder& held = layout.holders[holder];
        Json value;
        if (held.rows) {
            salvaged.placed.emplace_back(held.name, counted[holder].size());
            std::ranges::move(found[holder], std::back_inserter(counted[holder]));
            value = Json::array(std::move(counted[holder]));
        } else {
            value = std::move(counted[holder].front());
        }
        if (holder == 0)
            salvaged.json = std::move(value);
        else if (named[holder] || value.size() > 0)
            counted[held.parent].front().set(held.name, std::move(value));
    }
    return salvaged;
}

} // namespace scrapline
