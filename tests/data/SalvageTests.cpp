#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace scrapline {
namespace {

constexpr std::size_t pageSize = 4096;
constexpr int fillers = 60;

/// A file laid out as the store's, made by hand: two copies of one key, the older on the first leaf and the newer on
/// the last, a value that goes on to overflow pages and a number beside the older, and rows enough for several leaves
/// between.
std::string handMade(const std::string& file) {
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

std::string zeroed(std::string bytes, std::size_t offset, std::size_t length) {
    return bytes.replace(offset, length, length, '\0');
}

std::string repeated(std::string_view text, int times) {
    std::string repeats;
    while (times-- > 0)
        repeats += text;
    return repeats;
}

/// The page that holds the text.
std::size_t pageOf(const std::string& bytes, const std::string& text) {
    return bytes.find(text) / pageSize;
}

TEST(Salvage, ReadsEveryWholeRowOfItsLeavesAndTakesTheLaterOfTwoCopies) {
    LogCapture log;
    const TempFolder folder;
    const std::string file = folder.path() + "/save.db";
    const std::string sound = handMade(file);
    ASSERT_GE(sound.size() / pageSize, 6U);
    ASSERT_LT(pageOf(sound, "older"), pageOf(sound, "newer"));

    const struct {
        const char* damage;
        std::function<std::string(std::string)> apply;
        const char* player;
    } cases[] = {
        {"the name of the format", [](std::string bytes) { return zeroed(std::move(bytes), 0, 16); }, "newer"},
        {"the page size and the table's root",
         [](std::string bytes) { return zeroed(zeroed(std::move(bytes), 16, 2), pageSize, pageSize); }, "newer"},
        // SQLite takes the reserved bytes off every page and so reads the long value in the wrong places.
        {"the reserved bytes", [](std::string bytes) { return bytes.replace(20, 1, 1, ' '); }, "newer"},
        // What the last overflow page says of a next one does not matter to the value.
        {"the link of the last overflow page",
         [](std::string bytes) {
             for (std::size_t page = 1; page < bytes.size() / pageSize; ++page)
                 if (bytes.compare(page * pageSize, 5, std::string(4, '\0') + "x") == 0 ||
                     bytes.compare(page * pageSize, 5, std::string(4, '\0') + "y") == 0)
                     bytes.replace(page * pageSize, 4, 4, '\xff');
             return bytes;
         },
         "newer"},
        // A header that says the journal is a write-ahead log: the damaged file is only read, and nothing is left
        // beside it. Of the two copies, the older one is all that can still be read.
        {"the later copy's leaf, in a file marked for a write-ahead log",
         [](std::string bytes) {
             bytes.replace(18, 2, 2, '\x02');
             return zeroed(bytes, pageOf(bytes, "newer") * pageSize, pageSize);
         },
         "older"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.damage);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        const std::string damaged = each.apply(sound);
        ASSERT_TRUE(writeFile(file, damaged));
        std::string error;
        auto prefs = Prefs::open(folder.path(), error);
        ASSERT_TRUE(prefs) << error;
        EXPECT_THAT(log.takeProblems(), testing::ElementsAre(testing::HasSubstr(file + ".damaged")));
        EXPECT_EQ(Prefs::getString("UserData"), each.player);
        EXPECT_EQ(Prefs::getString("long"), repeated("xy", 5000));
        EXPECT_EQ(Prefs::getFloat("GlobalVolume"), 0.75f);
        EXPECT_EQ(Prefs::getString("GlobalVolume"), "0.75");
        // Each filler is kept where its leaf is intact. A record holds its key and its value one after the other.
        for (int filler = 1; filler <= fillers; ++filler) {
            const std::size_t page = pageOf(sound, fmt::format("filler {}ab", filler));
            const bool intact = damaged.compare(page * pageSize, pageSize, sound, page * pageSize, pageSize) == 0;
            EXPECT_EQ(Prefs::getString(fmt::format("filler {}", filler)), intact ? repeated("ab", 100) : "") << filler;
        }
        prefs.reset();
        EXPECT_TRUE(readFile(file + ".damaged") == damaged);
        for (const char* beside : {"-wal", "-shm", ".damaged-wal", ".damaged-shm"})
            EXPECT_FALSE(std::filesystem::exists(file + beside)) << beside;
    }
}

} // namespace
} // namespace scrapline
