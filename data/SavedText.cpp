#include "data/SavedText.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

/// No saved text nests deeper.
constexpr int deepestNesting = 3;
constexpr std::string_view blanks = " \t\r\n";

/// Where the first of `stops` stands outside all quotes and brackets; the text's length when there is none.
std::size_t findOutermost(std::string_view text, std::string_view stops) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (depth == 0 && stops.find(c) != std::string_view::npos)
            return i;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            depth = std::max(depth - 1, 0);
    }
    return text.size();
}

/// What is intact of one JSON value; null when nothing is. `cut` says that the text ended inside or right after it.
Json salvage(std::string_view text, bool cut, int depth) {
    // A number at the cut may have lost digits.
    if (auto value = Json::parse(text))
        return cut && value->isNumber() ? Json() : std::move(*value);
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    const bool isObject = text.starts_with('{');
    if (depth >= deepestNesting || !(isObject || text.starts_with('[')))
        return {};

    Json kept = isObject ? Json::object() : Json::array();
    do {
        text.remove_prefix(1);
        const std::string_view entry = text.substr(0, findOutermost(text, isObject ? ",}" : ",]"));
        text.remove_prefix(entry.size());
        if (!isObject) {
            kept.push(salvage(entry, text.empty(), depth + 1));
        } else if (const std::size_t colon = findOutermost(entry, ":"); colon < entry.size()) {
            if (const auto name = Json::parse(entry.substr(0, colon)); name && name->isString())
                kept.set(name->asString(), salvage(entry.substr(colon + 1), text.empty(), depth + 1));
        }
    } while (text.starts_with(','));
    return kept;
}

} // namespace

void keepDamaged(std::string_view key, std::string_view text) {
    Prefs::setString(fmt::format("{}.damaged", key), text);
    Log::error(fmt::format(
        R"(the saved "{0}" is damaged; what can be read is used, and the text is kept as "{0}.damaged")", key));
}

std::optional<SavedText> SavedText::read(std::string_view key, Shape shape) {
    std::string text = Prefs::getString(key);
    if (text.empty())
        return std::nullopt;
    return SavedText(key, std::move(text), shape);
}

SavedText::SavedText(std::string_view key, std::string text, Shape shape) : _key(key), _text(std::move(text)) {
    std::optional<Json> parsed = Json::parse(_text);
    _json = parsed ? std::move(*parsed) : salvage(_text, true, 0);
    const bool fits = shape == Shape::Object ? _json.isObject() : _json.isArray();
    if (!fits)
        _json = shape == Shape::Object ? Json::object() : Json::array();
    _whole = expect(parsed && fits);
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
