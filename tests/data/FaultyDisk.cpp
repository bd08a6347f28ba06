/*
 * Puts a counting layer between SQLite and its default file system. The constructor registers it
 * as the default VFS, so a database opened without a named VFS goes through `open`, which gives
 * the file the table `File::methods`. Counted calls ask `count` before they reach the real file.
 * SQLite calls plain functions, which find the object through `disk`, so one can live at a time
 * and it must outlive its connections.
 */
#include "tests/data/FaultyDisk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace scrapline {
namespace {

FaultyDisk* disk = nullptr;
sqlite3_vfs* real = nullptr;
constexpr int killed = 86;

} // namespace

// SQLite allocates `szOsFile` bytes for an open file and knows only the `sqlite3_file` at their
// start, so `base` must stay the first member. The real file lies right behind it in the same
// allocation.
struct FaultyDisk::File {
    sqlite3_file base;

    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }

    static int close(sqlite3_file* file) {
        count(false);
        return real(file)->pMethods->xClose(real(file));
    }
    static int read(sqlite3_file* file, void* data, int size, sqlite3_int64 offset) {
        count(false);
        return real(file)->pMethods->xRead(real(file), data, size, offset);
    }
    static int write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
        // The count comes first, so a failing write leaves the real file as it was, with no part
        // written.
        return count(true) ? SQLITE_FULL : real(file)->pMethods->xWrite(real(file), data, size, offset);
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        return count(true) ? SQLITE_IOERR_TRUNCATE : real(file)->pMethods->xTruncate(real(file), size);
    }
    static int sync(sqlite3_file* file, int flags) {
        return count(true) ? SQLITE_IOERR_FSYNC : real(file)->pMethods->xSync(real(file), flags);
    }
    static int size(sqlite3_file* file, sqlite3_int64* size) {
        return real(file)->pMethods->xFileSize(real(file), size);
    }
    static int lock(sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); }
    static int unlock(sqlite3_file* file, int level) { return real(file)->pMethods->xUnlock(real(file), level); }
    static int reserved(sqlite3_file* file, int* out) {
        return real(file)->pMethods->xCheckReservedLock(real(file), out);
    }
    static int control(sqlite3_file* file, int operation, void* argument) {
        return real(file)->pMethods->xFileControl(real(file), operation, argument);
    }
    static int sectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
    static int characteristics(sqlite3_file* file) { return real(file)->pMethods->xDeviceCharacteristics(real(file)); }

    /// The first version: no shared memory and no mapping, which the store does not use.
    static constexpr sqlite3_io_methods methods{1,    close,  read,     write,   truncate,   sync,           size,
                                                lock, unlock, reserved, control, sectorSize, characteristics};
};

FaultyDisk::FaultyDisk() : _real(sqlite3_vfs_find(nullptr)) {
    real = _real;
    disk = this;
    _faulty = {.iVersion = 1,
               .szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile,
               .mxPathname = _real->mxPathname,
               .zName = "faulty",
               .xOpen = open,
               .xDelete = remove,
               .xAccess = access,
               .xFullPathname = fullPathname,
               .xRandomness = randomness,
               .xSleep = sleep,
               .xCurrentTime = currentTime,
               .xGetLastError = lastError};
    sqlite3_vfs_register(&_faulty, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&_faulty);
    // SQLite would otherwise choose the next default itself.
    sqlite3_vfs_register(_real, 1);
    disk = nullptr;
}

bool FaultyDisk::killedAt(int operation, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        // The child changes its own copy of the object, so the parent's count and settings stay as
        // they were, while what the work writes to disk remains.
        _operations = 0;
        _killAt = operation;
        work();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal, as in a crash, does not count as killed.
    return WIFEXITED(status) && WEXITSTATUS(status) == killed;
}

bool FaultyDisk::count(bool writes) {
    // Numbers start at 0, and reads take them too: with `_fullFrom` 5, a read numbered 5 goes
    // through and a write numbered 6 fails. With `_killAt` 5, operations 0 to 4 run and the
    // process ends before number 5 reaches the disk.
    const int number = disk->_operations++;
    if (number >= disk->_killAt)
        _exit(killed);
    return writes && number >= disk->_fullFrom;
}

int FaultyDisk::open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<File*>(file);
    // SQLite closes even a file whose open failed if its methods are set, so they stay null until
    // the real open succeeds.
    faulty->base.pMethods = nullptr;
    // Stays 1 for a file without a name or an open that may not create, so only making a missing
    // file counts as a write.
    int exists = 1;
    if (name && (flags & SQLITE_OPEN_CREATE) != 0)
        real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &exists);
    if (count(exists == 0))
        return SQLITE_CANTOPEN;
    const int status = real->xOpen(real, name, faulty->real(), flags, outFlags);
    if (status == SQLITE_OK)
        faulty->base.pMethods = &File::methods;
    return status;
}

int FaultyDisk::remove(sqlite3_vfs*, const char* name, int syncFolder) {
    return count(true) ? SQLITE_IOERR_DELETE : real->xDelete(real, name, syncFolder);
}

int FaultyDisk::access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return real->xAccess(real, name, flags, result);
}

int FaultyDisk::fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    // The real VFS is passed to its own function, which may read fields that `_faulty` leaves
    // unset.
    return real->xFullPathname(real, name, size, out);
}

int FaultyDisk::randomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}

int FaultyDisk::sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}

int FaultyDisk::currentTime(sqlite3_vfs*, double* day) {
    return real->xCurrentTime(real, day);
}

int FaultyDisk::lastError(sqlite3_vfs*, int size, char* out) {
    return real->xGetLastError(real, size, out);
}

} // namespace scrapline
