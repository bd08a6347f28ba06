#pragma once

#include "data/SavedText.h"
#include "engine/core/Json.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

// Saved texts of the game's shapes with a value of their own in each member, and where each member stands in them.

namespace scrapline::fuzz {

/// How the list of a shape says which row is which: by position, or by a member of each row.
enum class Claim { None, Position, Member };

struct Shape {
    std::string key;
    /// The member that holds the list, empty for a text that is the list; and the member that each row claims by.
    std::string list, claimedBy;
    Claim claim = Claim::None;
    int rows = 0;
};

/// The shapes of the texts that the game stores.
const std::vector<Shape>& shapes();

/// A text of a shape, and the bytes of each member in it, from the opening quote of its name to the end of its value.
struct Written {
    Json json;
    std::string text;
    /// By path: the member's name, after the row's number and the name of the member that holds it, if any.
    std::map<std::string, std::pair<std::size_t, std::size_t>> spans;
};

/// A text of `shape` whose every number and text is drawn from `random` and unlike the others. `spaces` puts a space
/// after each comma and colon, as other writers of JSON do, and `lines` each member on a line of its own.
Written write(const Shape& shape, std::mt19937& random, bool spaces, bool lines);

std::string pathOf(const std::string& holder, int row, const std::string& name);

/// The rows that the game reads of a text of `shape` as `saved` holds it, each with its holder and the row it stands
/// for (-1 in an object): the lists whose rows claim their places as arranged, the others by position where sure.
std::vector<std::tuple<std::string, int, Json>> readBack(const Shape& shape, SavedText& saved);

} // namespace scrapline::fuzz
