#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scrapline {

/// Keeps a stored text that cannot be used as it is under its key plus ".damaged", and says so in one error.
void keepDamaged(std::string_view key, std::string_view text);

/// The JSON text under one key of the store, read as far as it can be.
class SavedText {
public:
    /// Nothing when the key is missing or empty. `written` is what the game would store under the key now: the text
    /// is taken as of its shape, and the members of a damaged one are found again by their names.
    static std::optional<SavedText> read(std::string_view key, const Json& written);

    /// Always of the shape of `written`. Of a damaged text it has each member that is found by its name with an
    /// intact value, in its own object or row; the rows of a list stand in their places as far as `placed` says.
    const Json& json() const { return _json; }
    /// Whether the text was sound JSON of that shape.
    bool whole() const { return _whole; }
    /// Reports the text as damaged, once, unless `holds`. Returns `holds`.
    bool expect(bool holds);

    /// How many of the first rows of a list, by the member that holds it (none for the text itself), stand in their
    /// places: all of a sound text. Of the rest only a member of their own can say where they belong.
    std::size_t placed(std::string_view list = {}) const;
    /// The rows of a list (as for `placed`) in the `count` places where they belong; a place without one gets a null
    /// value. `placeOf` says which place a row claims; a place that two rows claim goes by that claim to neither. One
    /// whose claim fails stays where it stood, if that is free and known, and so does the one row of a sound text
    /// whose claim is another's.
    std::vector<Json> arrange(std::string_view list, int count, const std::function<int(const Json&)>& placeOf);

private:
    SavedText(std::string_view key, std::string text, const Json& written);

    std::string _key, _text;
    Json _json;
    std::vector<std::pair<std::string, std::size_t>> _placed;
    bool _whole = false, _reported = false;
};

} // namespace scrapline
