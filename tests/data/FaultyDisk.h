#pragma once

#include <sqlite3.h>

#include <functional>

namespace scrapline {

/// Stands in for SQLite's file system while it lives, and counts each operation on a file: open, read, write, size
/// change, sync, close and delete. From a chosen operation on, it fails every one that would write (a write, a size
/// change, a sync, the making or the removal of a file), as a full disk does, or it ends the process at once, as a kill
/// does.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void fullFrom(int operation) { _fullFrom = operation; }
    void spaceAgain() { _fullFrom = noOperation; }
    int operations() const { return _operations; }

    /// Runs `work` in a process of its own that is killed at the operation of that number. Returns whether it was,
    /// rather than ending by itself.
    bool killedAt(int operation, const std::function<void()>& work);

private:
    struct File;
    static constexpr int noOperation = 1 << 30;

    /// Whether the operation must fail.
    static bool count(bool writes);

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int remove(sqlite3_vfs*, const char* name, int syncFolder);
    static int access(sqlite3_vfs*, const char* name, int flags, int* result);
    static int fullPathname(sqlite3_vfs*, const char* name, int size, char* out);
    static int randomness(sqlite3_vfs*, int size, char* out);
    static int sleep(sqlite3_vfs*, int microseconds);
    static int currentTime(sqlite3_vfs*, double* day);
    static int lastError(sqlite3_vfs*, int size, char* out);

    sqlite3_vfs* _real;
    sqlite3_vfs _faulty{};
    int _operations = 0;
    int _fullFrom = noOperation;
    int _killAt = noOperation;
};

} // namespace scrapline
