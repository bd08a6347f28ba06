#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace scrapline {

/// Key and value of a save's rows, by row number.
using Rows = std::map<std::int64_t, std::pair<std::string, std::string>>;

/// The rows of a save that SQLite reads, beside the game's store: each by its number, past checks of the schema and of
/// the file's length, and of all, when `numbers` is empty.
Rows rowsOf(const std::string& file, const Rows& numbers = {});

/// Writes the row of the key into a save, or deletes it when there is no value.
void setRow(const std::string& file, const std::string& key, const std::optional<std::string>& value);

} // namespace scrapline
