#pragma once

// The rows of the store, as both the store and the reading of a damaged file see them.

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace scrapline::prefs {

struct Value {
    std::string text;
    std::optional<double> number;
    bool operator==(const Value&) const = default;
};

using Values = std::map<std::string, Value, std::less<>>;

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _status(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr)) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_handle); }

    int step() { return _status == SQLITE_OK ? sqlite3_step(_handle) : _status; }
    void reset() { sqlite3_reset(_handle); }
    void bind(int place, const std::string& text) {
        sqlite3_bind_text64(_handle, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    void bind(int place, double number) { sqlite3_bind_double(_handle, place, number); }
    void bind(int place, std::int64_t number) { sqlite3_bind_int64(_handle, place, number); }

    std::optional<Value> column(int index) const {
        const int type = sqlite3_column_type(_handle, index);
        if (type == SQLITE_NULL)
            return std::nullopt;
        Value value;
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            value.number = sqlite3_column_double(_handle, index);
        if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, index)))
            value.text.assign(text, sqlite3_column_bytes(_handle, index));
        return value;
    }
    std::int64_t integer(int index) const { return sqlite3_column_int64(_handle, index); }

private:
    sqlite3_stmt* _handle = nullptr;
    int _status;
};

/// Every row of a damaged file whose own cell is whole, into `into`, read from the file's bytes alone. The file is
/// only read, and the same file always gives the same rows.
///
/// The pages are read at the size at which the file holds the most leaves of the table that are laid out exactly as
/// SQLite writes them, which a leaf is at its own size and at no other. The rows are taken from every page of the file
/// that is laid out as a leaf of the table, whatever leads to it or not, so a row is lost only when its own leaf (or a
/// page that its record goes on to) is damaged: not by a damaged header, schema, inner page of the table or index of
/// the keys. A cell is a row only when its record is whole: two columns, a text key, and a text or a floating-point
/// number, whose sizes add up. Of two rows with the same key, the one written later, which has the higher number, is
/// taken. However the file is damaged, each cell on a page, and each page that a record goes on to, is read once.
void readDamaged(const std::string& file, Values& into);
/// The same, of the bytes of a file.
void readDamaged(std::span<const unsigned char> file, Values& into);

} // namespace scrapline::prefs
