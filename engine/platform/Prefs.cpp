#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace scrapline {

namespace {

namespace fs = std::filesystem;

/// How long a commit waits for a program that is reading the file, such as a backup.
constexpr int busyMilliseconds = 500;

struct Value {
    std::string text;
    std::optional<double> number;
    bool operator==(const Value&) const = default;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _status(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr)) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_handle); }

    int step() { return _status == SQLITE_OK ? sqlite3_step(_handle) : _status; }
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

/// Whether the fault lies in what the file holds, not in the disk or the permissions.
bool meansDamage(int status) {
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
}

} // namespace

struct Prefs::Store {
    ~Store() {
        sqlite3_close(database);
        if (lock >= 0)
            close(lock);
    }

    /// Returns what is wrong, or the empty text.
    std::string takeFolder(const std::string& folder) {
        std::error_code problem;
        fs::create_directories(folder, problem);
        if (problem)
            return fmt::format("cannot make the data folder {}: {}", folder, problem.message());
        // The system drops the lock however the process ends, so none is ever stale.
        if (access(folder.c_str(), W_OK) == 0)
            lock = ::open((folder + "/save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock < 0)
            return fmt::format("cannot write to the data folder {}: {}", folder, std::strerror(errno));
        if (flock(lock, LOCK_EX | LOCK_NB) == 0)
            return {};
        if (errno == EWOULDBLOCK)
            return fmt::format("another copy of the game is already running on the data folder {}", folder);
        return fmt::format("cannot lock the data folder {}: {}", folder, std::strerror(errno));
    }

    int run(const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

    /// Opens the file and reads all of it that can be read into `values`.
    int load() {
        if (const int status = sqlite3_open(file.c_str(), &database); status != SQLITE_OK)
            return status;
        if (sqlite3_db_readonly(database, "main") == 1)
            return SQLITE_READONLY;
        sqlite3_busy_timeout(database, busyMilliseconds);
        if (const int status = run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"))
            return status;
        Statement rows(database, "SELECT key, value FROM prefs");
        int status;
        while ((status = rows.step()) == SQLITE_ROW)
            keep(rows);
        if (status != SQLITE_DONE) {
            // The scan ends at the first page it cannot read; the rows on the pages after it can still be reached one
            // by one, through the index of the keys.
            if (meansDamage(status))
                readPastDamage();
            return status;
        }
        // Damage that spares the rows, in the index for one, would make every commit fail.
        Statement check(database, "PRAGMA integrity_check(1)");
        if ((status = check.step()) != SQLITE_ROW)
            return status;
        return check.column(0) == Value{"ok"} ? SQLITE_OK : SQLITE_CORRUPT;
    }

    void keep(const Statement& row) {
        if (auto key = row.column(0), value = row.column(1); key && value)
            values.try_emplace(key->text, std::move(*value));
    }

    void readPastDamage() {
        Statement index(database, "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1");
        while (index.step() == SQLITE_ROW) {
            Statement row(database, "SELECT key, value FROM prefs WHERE rowid = ?");
            row.bind(1, index.integer(0));
            if (row.step() == SQLITE_ROW)
                keep(row);
        }
    }

    /// Renames the file, never over one that was kept before. What could be read of it goes into the next commit.
    bool keepAside(int status) {
        sqlite3_close(std::exchange(database, nullptr));
        std::error_code problem;
        std::string kept = file + ".damaged";
        for (int number = 2; fs::exists(kept, problem); ++number)
            kept = fmt::format("{}.damaged-{}", file, number);
        fs::rename(file, kept, problem);
        if (problem)
            return false;
        fs::rename(file + "-journal", kept + "-journal", problem);
        Log::error(fmt::format("{} is damaged ({}); it is kept as {} and a new one is begun", file,
                               sqlite3_errstr(status), kept));
        for (const auto& entry : values)
            pending.insert(entry.first);
        return true;
    }

    int writePending() {
        if (const int status = run("BEGIN IMMEDIATE"))
            return status;
        for (const std::string& key : pending) {
            Statement write(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
            write.bind(1, key);
            if (const Value& value = values.at(key); value.number)
                write.bind(2, *value.number);
            else
                write.bind(2, value.text);
            if (const int status = write.step(); status != SQLITE_DONE)
                return status;
        }
        return run("COMMIT");
    }

    const Value* find(std::string_view key) const {
        const auto entry = values.find(key);
        return entry == values.end() ? nullptr : &entry->second;
    }

    void set(std::string_view key, Value value) {
        if (const Value* old = find(key); old && *old == value)
            return;
        values[std::string(key)] = std::move(value);
        pending.emplace(key);
    }

    std::string file;
    int lock = -1;
    sqlite3* database = nullptr;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> pending;
    bool failing = false;
};

std::unique_ptr<Prefs> Prefs::open(const std::string& dataFolder, std::string& error) {
    auto store = std::make_unique<Store>();
    error = store->takeFolder(dataFolder);
    if (!error.empty())
        return nullptr;
    // SQLite would read a relative name that begins with "file:" as an address.
    std::error_code ignored;
    store->file = fs::absolute(fs::path(dataFolder) / "save.db", ignored).string();
    int status = store->load();
    const bool repaired = meansDamage(status) && store->keepAside(status);
    if (repaired)
        status = store->load();
    if (status != SQLITE_OK) {
        error = fmt::format("cannot use {}: {}", store->file, sqlite3_errstr(status));
        return nullptr;
    }
    auto prefs = std::unique_ptr<Prefs>(new Prefs(std::move(store)));
    // The new file must hold what was read before the game can be killed, or the next start would find it empty.
    if (repaired)
        prefs->commit();
    return prefs;
}

Prefs::Prefs(std::unique_ptr<Store> store) : _store(std::move(store)) {}
Prefs::~Prefs() = default;

bool Prefs::has(std::string_view key) {
    return current()._store->find(key) != nullptr;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    const Value* value = current()._store->find(key);
    return value ? value->text : std::string(fallback);
}

float Prefs::getFloat(std::string_view key, float fallback) {
    const Value* value = current()._store->find(key);
    return value && value->number ? static_cast<float>(*value->number) : fallback;
}

void Prefs::setString(std::string_view key, std::string_view value) {
    current()._store->set(key, {std::string(value)});
}

void Prefs::setFloat(std::string_view key, float value) {
    current()._store->set(key, {fmt::format("{}", value), value});
}

bool Prefs::commit() {
    Store& store = *_store;
    if (store.pending.empty())
        return true;
    // A retry must neither wait nor fill the log: the game goes on, and tries again at its next pause.
    sqlite3_busy_timeout(store.database, store.failing ? 0 : busyMilliseconds);
    const int status = store.writePending();
    const bool wasFailing = std::exchange(store.failing, status != SQLITE_OK);
    if (store.failing) {
        store.run("ROLLBACK");
        if (!wasFailing)
            Log::error(fmt::format("cannot save to {} ({}); the last good state is kept and saving is tried again",
                                   store.file, sqlite3_errstr(status)));
        return false;
    }
    if (wasFailing)
        Log::info(fmt::format("saving to {} works again", store.file));
    store.pending.clear();
    return true;
}

} // namespace scrapline
