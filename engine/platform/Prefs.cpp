#include "engine/platform/Prefs.h"

#include "engine/core/Log.h"
#include "engine/platform/PrefsSalvage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

namespace scrapline {

namespace {

namespace fs = std::filesystem;

/// How long a commit waits for a program that is reading the file, such as a backup.
constexpr int busyMilliseconds = 500;

using prefs::Statement;
using prefs::Value;
using prefs::Values;

/// Added to the name of the file that a repair writes.
constexpr char repairing[] = ".repair";

/// Whether the fault lies in what the file holds, not in the disk or the permissions. A file that SQLite will only
/// read although it could be written says so in its header.
bool meansDamage(int status) {
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR || status == SQLITE_READONLY;
}

/// Makes the folder's last renames and new names survive a power cut.
void syncFolder(const std::string& folder) {
    if (const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
        fsync(handle);
        close(handle);
    }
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

    /// Opens the file and reads it into `values`. No row is written to a file before it has been found sound, but the
    /// check that finds it so reads it as SQLite does: a journal beside it, left by a commit that was cut short, is
    /// played back into it first, which undoes that commit; and a header that names a write-ahead log has SQLite
    /// make its `-wal` and `-shm` files for the check and remove them after.
    int load() {
        if (const int status = sqlite3_open(file.c_str(), &database); status != SQLITE_OK)
            return status;
        // SQLite opens a file that this process may not write for reading alone.
        if (sqlite3_db_readonly(database, "main") == 1)
            return SQLITE_PERM;
        sqlite3_busy_timeout(database, busyMilliseconds);
        // Damage that spares the rows, in the index for one, would make every commit fail.
        if (const int status = check())
            return status;
        // Now that it has read the header: a version number there that is newer than it writes makes every commit fail.
        if (sqlite3_db_readonly(database, "main") == 1)
            return SQLITE_READONLY;
        if (const int status = run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"))
            return status;
        Statement rows(database, "SELECT key, value FROM prefs");
        int status;
        while ((status = rows.step()) == SQLITE_ROW)
            if (auto key = rows.column(0), value = rows.column(1); key && value)
                values.try_emplace(key->text, std::move(*value));
        return status == SQLITE_DONE ? SQLITE_OK : status;
    }

    int check() {
        Statement check(database, "PRAGMA integrity_check(1)");
        if (const int status = check.step(); status != SQLITE_ROW)
            return status;
        return check.column(0) == Value{"ok"} ? SQLITE_OK : SQLITE_CORRUPT;
    }

    /// Reads what can be read of a damaged file, which stays as it is, and makes the next commit replace the store
    /// with it.
    void salvage(int status) {
        sqlite3_close(std::exchange(database, nullptr));
        prefs::readDamaged(file, values);
        damage = status;
    }

    /// What an earlier repair that was cut short left: an empty store beside the damaged file that it had kept. The
    /// last file kept is read again and makes the next commit replace the store, where anything can be read of it.
    void bringBack() {
        std::error_code problem;
        std::string kept = file + ".damaged", last;
        for (int number = 2; fs::exists(kept, problem); ++number)
            last = std::exchange(kept, fmt::format("{}.damaged-{}", file, number));
        Values found;
        if (!last.empty())
            prefs::readDamaged(last, found);
        if (found.empty())
            return;
        sqlite3_close(std::exchange(database, nullptr));
        values = std::move(found);
        keptAs = last;
        damage = SQLITE_EMPTY;
    }

    /// The log's words for the repair: what was wrong, and where the rows come from.
    std::string damageText() const {
        if (damage == SQLITE_EMPTY)
            return fmt::format("{} holds nothing, as a repair that was cut short left it, but {} can be read", file,
                               keptAs);
        return fmt::format("{} is damaged ({})", file, sqlite3_errstr(damage));
    }

    /// Writes what was read into a file of its own, keeps the damaged one aside, and only then puts the new file in
    /// its place, so that a start at any moment finds either the damaged file or the whole new one. Returns what went
    /// wrong, or the empty text.
    std::string repair() {
        const std::string fresh = file + repairing;
        if (keptAs.empty())
            if (std::string problem = keepAside(); !problem.empty())
                return problem;
        removeFresh();
        std::error_code problem;
        for (const auto& entry : values)
            pending.insert(entry.first);
        sqlite3_open(fresh.c_str(), &database);
        int status = run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        if (status == SQLITE_OK)
            status = writePending();
        sqlite3_close(std::exchange(database, nullptr));
        if (status != SQLITE_OK) {
            removeFresh();
            return sqlite3_errstr(status);
        }
        // A journal left beside the damaged file would be played into the new one. Most often the check has played
        // it back already, and there is none. One of an empty store is no loss.
        if (const std::string journal = file + "-journal"; fs::exists(journal, problem)) {
            if (damage == SQLITE_EMPTY)
                fs::remove(journal, problem);
            else
                fs::rename(journal, keptAs + "-journal", problem);
        }
        if (problem) {
            removeFresh();
            return fmt::format("cannot move its journal aside: {}", problem.message());
        }
        if (fs::rename(fresh, file, problem); problem) {
            removeFresh();
            return fmt::format("cannot put the repaired file in its place: {}", problem.message());
        }
        syncFolder(folder());
        sqlite3_open(file.c_str(), &database);
        sqlite3_busy_timeout(database, busyMilliseconds);
        Log::error(fmt::format("{}; it is kept as {} and a new one holds the {} keys that could be read", damageText(),
                               keptAs, values.size()));
        damage = SQLITE_OK;
        return {};
    }

    /// Under a name of its own, never over one that was kept before, and as the same file where it can be.
    std::string keepAside() {
        std::error_code problem;
        std::string kept = file + ".damaged";
        for (int number = 2; fs::exists(kept, problem); ++number) {
            // A repair that was cut short kept it already.
            if (fs::equivalent(file, kept, problem)) {
                keptAs = kept;
                return {};
            }
            kept = fmt::format("{}.damaged-{}", file, number);
        }
        if (link(file.c_str(), kept.c_str()) != 0) {
            // A file system without links gets a copy.
            if (fs::copy_file(file, kept, problem)) {
                const int handle = ::open(kept.c_str(), O_RDONLY | O_CLOEXEC);
                if (handle < 0 || fsync(handle) != 0)
                    problem.assign(errno, std::generic_category());
                if (handle >= 0)
                    close(handle);
            }
            if (problem) {
                std::error_code ignored;
                fs::remove(kept, ignored);
                return fmt::format("cannot keep it as {}: {}", kept, problem.message());
            }
        }
        syncFolder(folder());
        keptAs = kept;
        return {};
    }

    std::string folder() const { return fs::path(file).parent_path().string(); }

    /// What a repair writes before it is whole. A start never reads it.
    void removeFresh() const {
        std::error_code ignored;
        for (const std::string& name : {file + repairing, file + repairing + "-journal"})
            fs::remove(name, ignored);
    }

    int writePending() {
        if (const int status = run("BEGIN IMMEDIATE"))
            return status;
        Statement write(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        for (const std::string& key : pending) {
            write.reset();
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
    Values values;
    std::set<std::string> pending;
    bool failing = false;
    /// Why the file is to be replaced by what could be read of it, while that waits to be written: the damage found,
    /// or SQLITE_EMPTY for an empty store that takes the rows of a file kept before.
    int damage = SQLITE_OK;
    /// Where the damaged file is kept, once it is.
    std::string keptAs;
};

std::unique_ptr<Prefs> Prefs::open(const std::string& dataFolder, std::string& error) {
    auto store = std::make_unique<Store>();
    error = store->takeFolder(dataFolder);
    if (!error.empty())
        return nullptr;
    // SQLite would read a relative name that begins with "file:" as an address.
    std::error_code ignored;
    store->file = fs::absolute(fs::path(dataFolder) / "save.db", ignored).string();
    // A player who deleted it starts anew, whatever was kept of an older one.
    const bool existed = fs::exists(store->file, ignored);
    // Left by a repair that was cut short; the damaged file is still in place.
    store->removeFresh();
    if (const int status = store->load(); meansDamage(status)) {
        store->salvage(status);
    } else if (status != SQLITE_OK) {
        error = fmt::format("cannot use {}: {}", store->file, sqlite3_errstr(status));
        return nullptr;
    } else if (store->values.empty() && existed) {
        store->bringBack();
    }
    auto prefs = std::unique_ptr<Prefs>(new Prefs(std::move(store)));
    // The new file must hold what was read before the game can be killed. If it cannot be written now, the damaged
    // one stays where it is, and the game plays on with what was read of it.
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
    const bool repairing = store.damage != SQLITE_OK;
    if (store.pending.empty() && !repairing)
        return true;
    std::string problem;
    if (repairing) {
        problem = store.repair();
    } else {
        // A retry must neither wait nor fill the log: the game goes on, and tries again at its next pause.
        sqlite3_busy_timeout(store.database, store.failing ? 0 : busyMilliseconds);
        if (const int status = store.writePending(); status != SQLITE_OK) {
            store.run("ROLLBACK");
            problem = sqlite3_errstr(status);
        }
    }
    const bool wasFailing = std::exchange(store.failing, !problem.empty());
    if (store.failing) {
        if (wasFailing)
            return false;
        if (repairing)
            Log::error(fmt::format("{}, and it cannot be replaced yet ({}); the game goes on with the {} keys that "
                                   "could be read, and the repair is tried again at each save",
                                   store.damageText(), problem, store.values.size()));
        else
            Log::error(fmt::format("cannot save to {} ({}); the last good state is kept and saving is tried again",
                                   store.file, problem));
        return false;
    }
    if (wasFailing)
        Log::info(fmt::format("saving to {} works again", store.file));
    store.pending.clear();
    return true;
}

} // namespace scrapline
