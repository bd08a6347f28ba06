#include "tests/support/SavedRows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace scrapline {

Rows rowsOf(const std::string& file, const Rows& numbers) {
    Rows rows;
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(database, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* row = nullptr;
    const std::string condition = numbers.empty() ? "" : " WHERE rowid = ?";
    sqlite3_prepare_v2(database, ("SELECT rowid, key, value FROM prefs" + condition).c_str(), -1, &row, nullptr);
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
    for (const auto& [number, ignored] : numbers) {
        sqlite3_reset(row);
        sqlite3_bind_int64(row, 1, number);
        readAll();
    }
    sqlite3_finalize(row);
    sqlite3_close(database);
    return rows;
}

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

} // namespace scrapline
