#include "data/SavedText.h"

#include "data/TextLayout.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace scrapline {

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
    const TextLayout layout(written);
    // A sound text never has a member twice, and which of two is right only their places can tell.
    bool twice = false;
    std::optional<Json> parsed = Json::parse(_text, nullptr, &twice);
    const bool fits = parsed && (written.isArray() ? parsed->isArray() : parsed->isObject());
    if (parsed && !fits) {
        _json = written.isArray() ? Json::array() : Json::object();
        _whole = expect(false);
    } else if (fits && !twice) {
        // All that the parser read is kept.
        _json = std::move(*parsed);
        _whole = expect(!layout.mend(_json, _placed));
    } else {
        SalvagedText salvaged = salvage(_text, layout);
        _json = std::move(salvaged.json);
        _placed = std::move(salvaged.placed);
        _whole = expect(false);
    }
}

bool SavedText::expect(bool holds) {
    if (!holds && !std::exchange(_reported, true))
        keepDamaged(_key, _text);
    return holds;
}

std::size_t SavedText::placed(std::string_view list) const {
    const auto known =
        std::ranges::find(_placed, list, [](const auto& placed) { return std::string_view(placed.first); });
    return known == _placed.end() ? std::numeric_limits<std::size_t>::max() : known->second;
}

std::vector<Json> SavedText::arrange(std::string_view list, int count, const std::function<int(const Json&)>& placeOf) {
    const Json::Items& rows = (list.empty() ? _json : _json[list]).items();
    const std::size_t standing = placed(list);
    const int rowCount = static_cast<int>(rows.size());
    expect(rowCount == count);
    std::vector<Json> places(count);
    const auto put = [&](int row, int place) {
        const bool fits = place >= 0 && place < count && places[place].isNull() && rows[row].isObject();
        if (fits)
            places[place] = rows[row];
        return fits;
    };
    std::vector<int> strays, claims(count);
    for (int row = 0; row < rowCount; ++row) {
        const int claim = placeOf(rows[row]);
        if (claim >= 0 && claim < count)
            ++claims[claim];
        if (!expect(std::cmp_less(row, standing) && claim == row && put(row, row)))
            strays.push_back(row);
    }
    // A place that two rows claim goes by that claim to neither. A row whose claim is another's is a stretch of the
    // text read again, as a page written in the wrong place gives it, whose rows stand again after themselves; only
    // in a text that is sound but for one such row, whose claim is a number one digit off its place, may a damaged
    // digit be all, and it keeps its place.
    const auto claimed = [&](int row) {
        const int claim = placeOf(rows[row]);
        return claim >= 0 && claim < count;
    };
    std::erase_if(strays, [&](int row) {
        return claimed(row) && claims[placeOf(rows[row])] == 1 && put(row, placeOf(rows[row]));
    });
    // A row that says nothing of its place stands where it is counted only between rows that stand at their own
    // claims: one that claims a place some rows off says that rows before it were read again or lost.
    std::vector<bool> shifted(rowCount);
    for (const bool forward : {true, false}) {
        bool off = false;
        for (int i = 0; i < rowCount; ++i) {
            const int row = forward ? i : rowCount - 1 - i;
            shifted[row] = shifted[row] || off;
            if (claimed(row))
                off = placeOf(rows[row]) != row;
        }
    }
    // Whether a row's claim is a number that one damaged digit made of the place where it stands.
    const auto digitOff = [&](int row) {
        const std::string claim = std::to_string(placeOf(rows[row])), place = std::to_string(row);
        std::size_t digits = 0;
        for (std::size_t i = 0; i < claim.size() && claim.size() == place.size(); ++i)
            digits += claim[i] != place[i];
        const bool oneDigit = digits == 1;
        return oneDigit && std::ranges::any_of(rows[row].members(), [&](const auto& member) {
                   Json probe = rows[row];
                   probe.set(member.first, row);
                   return member.second == Json(placeOf(rows[row])) && placeOf(probe) == row;
               });
    };
    const auto contested = std::ranges::count_if(strays, claimed);
    for (const int row : strays)
        if ((claimed(row) ? _whole && contested == 1 && digitOff(row) : !shifted[row]) && std::cmp_less(row, standing))
            put(row, row);
    return places;
}

} // namespace scrapline
