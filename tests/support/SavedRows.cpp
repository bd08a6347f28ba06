/*
 * Works out which rows of a save survive in a damaged copy, and judges what a salvage has read
 * from that copy. `DamagedRows` reads the sound file's rows once, and `pagesOfRows` finds the
 * pages each row rests on. `intact` compares just those pages in both files, and `toKeep` and
 * `faults` build on its answer. Pages count from 0 and are compared at equal offsets, so the
 * damage may overwrite or cut off bytes but not shift them.
 */
#include "tests/support/SavedRows.h"

#include "engine/core/Resources.h"
#include "engine/platform/PrefsSalvage.h"
#include "tests/support/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

namespace scrapline {

// With `numbers` empty, reads the whole table; otherwise asks for each of those row numbers alone
// and ignores the values beside them. A row that cannot be read is left out of the result.
Rows rowsOf(const std::string& file, const Rows& numbers) {
    Rows rows;
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    // Makes SQLite more lenient about a damaged schema, so that the table may still be readable.
    sqlite3_exec(database, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* row = nullptr;
    const std::string condition = numbers.empty() ? "" : " WHERE rowid = ?";
    sqlite3_prepare_v2(database, ("SELECT rowid, key, value FROM prefs" + condition).c_str(), -1, &row, nullptr);
    // The text is fetched before its length, because the fetch may convert the value, as it does
    // for a number. NULL becomes an empty string.
    const auto text = [&](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return std::string(bytes ? bytes : "", sqlite3_column_bytes(row, column));
    };
    const auto readAll = [&] {
        while (sqlite3_step(row) == SQLITE_ROW)
            rows[sqlite3_column_int64(row, 0)] = {text(1), text(2)};
    };
    if (numbers.empty())
        readAll();
    // Separate queries keep one unreadable row from ending the search for the others, as it would
    // in a single scan.
    for (const auto& [number, ignored] : numbers) {
        sqlite3_reset(row);
        sqlite3_bind_int64(row, 1, number);
        readAll();
    }
    sqlite3_finalize(row);
    sqlite3_close(database);
    return rows;
}

// No `value` deletes the key, which also succeeds if it is absent. Where keys are unique, a
// replaced row gets a new number; in a table like that of `twoCopiesStore` a further row is added.
void setRow(const std::string& file, const std::string& key, const std::optional<std::string>& value) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database,
                       value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"
                             : "DELETE FROM prefs WHERE key = ?1",
                       -1, &row, nullptr);
    sqlite3_bind_text(row, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value)
        sqlite3_bind_text(row, 2, value->data(), static_cast<int>(value->size()), SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(row), SQLITE_DONE) << sqlite3_errmsg(database);
    sqlite3_finalize(row);
    sqlite3_close(database);
}

std::map<std::string, std::string> salvagedTexts(const std::string& bytes) {
    prefs::Values values;
    prefs::readDamaged(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), values);
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : values)
        texts[key] = value.text;
    return texts;
}

// Zeroes one page at a time in a copy of the file and notes the page for each row that then goes
// missing or reads differently. A row with a long value so gets its leaf and its overflow pages.
// Inner and index pages are passed over, since they lead to rows but hold no values of them.
PagesOfRows pagesOfRows(const std::string& sound, const Rows& rows, std::size_t pageSize) {
    constexpr char innerPage = 0x05, innerOfIndex = 0x02, leafOfIndex = 0x0a;
    PagesOfRows pages;
    const TempFolder tried;
    const std::string file = tried.path() + "/save.db";
    for (std::size_t page = 1; page < sound.size() / pageSize; ++page) {
        if (const char kind = sound[page * pageSize]; kind == innerPage || kind == innerOfIndex || kind == leafOfIndex)
            continue;
        // As many zeros go in as bytes come out, so the other pages keep their offsets.
        writeFile(file, std::string(sound).replace(page * pageSize, pageSize, pageSize, '\0'));
        const Rows read = rowsOf(file, rows);
        for (const auto& [number, row] : rows)
            if (const auto found = read.find(number); found == read.end() || found->second != row)
                pages[number].push_back(page);
    }
    return pages;
}

DamagedRows::DamagedRows(std::string sound, std::size_t pageSize) : _sound(std::move(sound)), _pageSize(pageSize) {
    const TempFolder folder;
    const std::string file = folder.path() + "/save.db";
    writeFile(file, _sound);
    _rows = rowsOf(file);
    _pages = pagesOfRows(_sound, _rows, _pageSize);
}

// A row counts as intact only if each of its pages is there in full and unchanged: page 3 at 4096
// bytes needs a file of at least 16384. The size is tested first, as a cut file may end before the
// page. A row with no known pages is not intact.
bool DamagedRows::intact(const std::string& damaged, std::int64_t number) const {
    const auto pages = _pages.find(number);
    return pages != _pages.end() && std::ranges::all_of(pages->second, [&](std::size_t page) {
               return damaged.size() >= (page + 1) * _pageSize &&
                      damaged.compare(page * _pageSize, _pageSize, _sound, page * _pageSize, _pageSize) == 0;
           });
}

// Tells whether the damage wrote the number of one of the row's overflow pages somewhere new, so
// that another row may seem to own that page. Page 6 is searched for as the bytes 00 00 00 07, and
// a match counts only where the sound file has other bytes.
bool DamagedRows::claimedByDamage(const std::string& damaged, std::int64_t number) const {
    const auto pages = _pages.find(number);
    return pages != _pages.end() && std::ranges::any_of(pages->second, [&](std::size_t page) {
               if (_sound[page * _pageSize] == '\x0d')
                   return false;
               // Pages are numbered from 1 in the file, in four bytes.
               const std::uint32_t named = page + 1;
               const std::string bytes{static_cast<char>(named >> 24), static_cast<char>(named >> 16 & 0xff),
                                       static_cast<char>(named >> 8 & 0xff), static_cast<char>(named & 0xff)};
               for (std::size_t at = damaged.find(bytes); at != std::string::npos; at = damaged.find(bytes, at + 1))
                   if (_sound.compare(at, bytes.size(), bytes) != 0)
                       return true;
               return false;
           });
}

// If both copies in a `twoCopiesStore` file are intact, "newer" is kept; if only the last leaf is
// damaged, "older" is.
std::map<std::string, std::string> DamagedRows::toKeep(const std::string& damaged) const {
    std::map<std::string, std::string> kept;
    // The rows of a key come in the order of their numbers, so the last intact one stays.
    for (const auto& [number, row] : _rows)
        if (intact(damaged, number))
            kept[row.first] = row.second;
    return kept;
}

// Returns one message for each result that the damage cannot explain, so an empty list means that
// `read` is acceptable. Keys without an intact row may be missing or have any value.
std::vector<std::string> DamagedRows::faults(const std::string& damaged,
                                             const std::map<std::string, std::string>& read) const {
    std::vector<std::string> faults;
    std::map<std::string, std::int64_t> latestIntact;
    for (const auto& [number, row] : _rows)
        if (intact(damaged, number))
            latestIntact[row.first] = number;
    // A page that the damage reached and that is now laid out as a leaf may give rows of any key.
    bool changedLeaf = false;
    for (std::size_t page = 0; page < damaged.size() / _pageSize; ++page)
        changedLeaf =
            changedLeaf || (damaged[page * _pageSize] == '\x0d' &&
                            damaged.compare(page * _pageSize, _pageSize, _sound, page * _pageSize, _pageSize) != 0);
    for (const auto& entry : read) {
        const std::string& key = entry.first;
        const auto rowOfKey = std::ranges::find_if(_rows, [&](const auto& row) { return row.second.first == key; });
        if (rowOfKey == _rows.end() && !changedLeaf)
            faults.push_back(fmt::format("{:?} was never saved", key));
    }
    for (const auto& latest : latestIntact) {
        const std::string& key = latest.first;
        const std::int64_t number = latest.second;
        const auto found = read.find(key);
        // A missing key is excused only when the damage may have given its overflow pages to
        // another row.
        if (found == read.end()) {
            if (!claimedByDamage(damaged, number))
                faults.push_back(fmt::format("{:?} is lost, though row {} is intact", key, number));
            continue;
        }
        // From here on the key was read, but with another value than its latest intact row has.
        if (found->second == _rows.at(number).second)
            continue;
        // Only a later row of the key, which the damage reached, may stand in its place.
        const bool laterDamaged = std::ranges::any_of(_rows, [&](const auto& row) {
            return row.first > number && row.second.first == key && !intact(damaged, row.first);
        });
        // Nor can a row be told from one that damage wrote, key and all.
        bool forged = false;
        // Looks for the key at places where the sound file does not have it. The search goes page
        // by page, so a match across a page border does not count.
        for (std::size_t page = 0; page < damaged.size() / _pageSize; ++page) {
            const std::string_view bytes = std::string_view(damaged).substr(page * _pageSize, _pageSize);
            for (std::size_t at = bytes.find(key); at != std::string_view::npos; at = bytes.find(key, at + 1))
                forged = forged || _sound.compare(page * _pageSize + at, key.size(), key) != 0;
        }
        if (!laterDamaged && !forged)
            faults.push_back(fmt::format("{:?} is {:?}, not {:?}", key, found->second.substr(0, 40),
                                         _rows.at(number).second.substr(0, 40)));
    }
    return faults;
}

} // namespace scrapline
