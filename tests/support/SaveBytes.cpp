/*
 * Builds SQLite saves on disk and hands back their raw bytes, which a test can then change by page
 * and offset. Both builders begin by removing the file and close the database before reading it,
 * so the bytes are those of the finished file. `counting` fills long values with numbered pieces,
 * and the last helpers read and patch the page bytes.
 */
#include "tests/support/SaveBytes.h"

#include "engine/core/Resources.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace scrapline {

std::string storeOf(const std::string& file, const Texts& rows, int pageSize) {
    std::filesystem::remove(file);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // The page size has to come before the table, since SQLite fixes it once the file has content.
    const std::string make =
        fmt::format("PRAGMA page_size = {}; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", pageSize);
    EXPECT_EQ(sqlite3_exec(database, make.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &write, nullptr);
    // A key that comes twice replaces its earlier row, so only the later value is left. The texts
    // are bound without a copy, which holds because `rows` outlives each step.
    for (const auto& [key, value] : rows) {
        sqlite3_bind_text(write, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(write), SQLITE_DONE);
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(write);
    }
    sqlite3_finalize(write);
    sqlite3_close(database);
    return *readFile(file);
}

std::string twoCopiesStore(const std::string& file, int fillers) {
    std::filesystem::remove(file);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // No key is unique here, so that both copies stand in the leaves.
    const std::string sql =
        fmt::format("CREATE TABLE prefs(key TEXT, value);"
                    "INSERT INTO prefs VALUES('UserData', 'older');"
                    "INSERT INTO prefs VALUES('long', replace(hex(zeroblob(5000)), '00', 'xy'));"
                    "INSERT INTO prefs VALUES('GlobalVolume', 0.75);"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {})"
                    "  INSERT INTO prefs SELECT 'filler ' || i, replace(hex(zeroblob(100)), '00', 'ab') FROM n;"
                    "INSERT INTO prefs VALUES('UserData', 'newer');",
                    fillers);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    return *readFile(file);
}

std::string counting(const std::string& name, std::size_t length) {
    // The last piece is cut to fit: name `u` and length 10 give `u00000,u00`.
    std::string text;
    for (int number = 0; text.size() < length; ++number)
        text += fmt::format("{}{:05},", name, number);
    return text.substr(0, length);
}

Texts overflowingSave() {
    Texts rows{{"birthDay", "20261230"}, {"handName", "right"}, {"UserData", counting("u", 6000)}};
    for (int filler = 1; filler <= 30; ++filler)
        rows.emplace_back(fmt::format("filler {}", filler), counting(fmt::format("f{}-", filler), 200));
    rows.emplace_back("LevelData", counting("v", 9000));
    rows.emplace_back("GatherImdex", "1798000000");
    return rows;
}

std::size_t bigEndian16(const std::string& bytes, std::size_t at) {
    // The unsigned casts keep a byte of 0x80 or more from becoming negative: 0x0f 0xa0 gives 4000.
    return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) << 8 |
           static_cast<unsigned char>(bytes[at + 1]);
}

void putBigEndian16(std::string& bytes, std::size_t at, std::size_t value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value & 0xff);
}

std::vector<std::size_t> leavesOf(const std::string& bytes, std::size_t pageSize) {
    std::vector<std::size_t> leaves;
    // Begins at 1, as the file's first page opens with the database header instead of a page type.
    // A last page that is cut short is not looked at.
    for (std::size_t page = 1; page < bytes.size() / pageSize; ++page)
        if (bytes[page * pageSize] == leafPage)
            leaves.push_back(page);
    return leaves;
}

} // namespace scrapline
