#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scrapline {

/// Key and value of a save's rows, by row number.
using Rows = std::map<std::int64_t, std::pair<std::string, std::string>>;

/// The rows of a save that SQLite reads, beside the game's store: each by its number, past checks of the schema and of
/// the file's length, and of all, when `numbers` is empty.
Rows rowsOf(const std::string& file, const Rows& numbers = {});

/// Writes the row of the key into a save, or deletes it when there is no value.
void setRow(const std::string& file, const std::string& key, const std::optional<std::string>& value);

/// The texts of the rows that the store reads of the bytes of a damaged save.
std::map<std::string, std::string> salvagedTexts(const std::string& bytes);

/// The pages of a sound save, each from 0, that each of its rows needs: its leaf, and the pages that its value goes on
/// to. A row needs a page when SQLite no longer reads it right from the save with that page zeroed; the first page,
/// the inner pages of the table, which lead to every row, and the pages of the index of the keys are left out.
using PagesOfRows = std::map<std::int64_t, std::vector<std::size_t>>;
PagesOfRows pagesOfRows(const std::string& sound, const Rows& rows, std::size_t pageSize);

/// What the reading of a damaged copy of a sound save may give. Of each key, the latest row whose pages are intact
/// comes back with its own value, or a later row whose pages the damage reached, or one that the damage wrote in a page
/// with that key, does; a key whose rows are all damaged may be lost, and so may one whose overflow page damage named
/// anywhere else (a link, a cell or a page copied over another), since no reader can tell which of two claims to one
/// page is the damaged one. Another key comes back only where the damage reached a leaf: that of a row whose key it
/// damaged, or a page that it made look like one, as a copy of a leaf is.
class DamagedRows {
public:
    DamagedRows(std::string sound, std::size_t pageSize);

    /// What is wrong with `read`, the rows read of `damaged`, each in a line; nothing when it is right.
    std::vector<std::string> faults(const std::string& damaged, const std::map<std::string, std::string>& read) const;
    /// The rows of `damaged` that must come back, by key.
    std::map<std::string, std::string> toKeep(const std::string& damaged) const;

    const Rows& rows() const { return _rows; }

private:
    bool intact(const std::string& damaged, std::int64_t number) const;
    /// Whether damage wrote the number of one of the row's overflow pages somewhere else.
    bool claimedByDamage(const std::string& damaged, std::int64_t number) const;

    std::string _sound;
    std::size_t _pageSize;
    Rows _rows;
    PagesOfRows _pages;
};

} // namespace scrapline
