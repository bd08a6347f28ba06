#include "data/GameDataUtils.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "tests/data/FaultyDisk.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Shortcuts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace scrapline {
namespace {

using Data = GameDataUtils;
using testing::ElementsAre;
using testing::HasSubstr;

/// Key and value by row number.
using Rows = std::map<std::int64_t, std::pair<std::string, std::string>>;

/// The rows of a save that SQLite reads, each by its number, past checks of the schema and of the file's length, and
/// without the game's store; of all, when `numbers` is empty.
Rows rowsOf(const std::string& file, const Rows& numbers = {}) {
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

bool holdsThePlayer(const Rows& rows) {
    return std::ranges::any_of(rows, [](const auto& row) { return row.second.first == "UserData"; });
}

constexpr std::size_t pageSize = 4096;

class DamagedGame : public GameTest {
protected:
    /// A real save of several pages, whose rows were rewritten by pauses behind the ones that stay.
    void storeAGame() {
        startStored([] {
            ownVehicles(3);
            raiseAllPartsToCap();
        });
        game->away(60);
        game->away(60);
        level = Data::_currentLevel();
        game->quit();
        game.reset();
        sound = *readFile(folder.path() + "/save.db");
        all = rowsOf(folder.path() + "/save.db");
        ASSERT_GE(sound.size() / pageSize, 5U);
        ASSERT_TRUE(holdsThePlayer(all));
    }

    /// Each row that SQLite reads of the damaged file is in the store of that folder, opened as the game does.
    void expectEveryReadableRow(const std::string& storeFolder, const Rows& readable) {
        std::string error;
        const auto prefs = Prefs::open(storeFolder, error);
        ASSERT_TRUE(prefs) << error;
        for (const auto& [number, row] : readable)
            EXPECT_EQ(Prefs::getString(row.first), row.second) << row.first;
    }

    /// Writes the save to that file with a table page damaged whose loss costs some rows and leaves the player.
    /// Returns the damaged save and the rows that can be read of it.
    std::pair<std::string, Rows> damageATablePage(const std::string& file) const {
        for (std::size_t page = 1; page < sound.size() / pageSize; ++page) {
            const std::string damaged = std::string(sound).replace(page * pageSize, pageSize, pageSize, '\0');
            writeFile(file, damaged);
            if (Rows rows = rowsOf(file, all); rows.size() < all.size() && holdsThePlayer(rows))
                return {damaged, std::move(rows)};
        }
        return {};
    }

    std::string sound;
    Rows all;
    int level = 0;
};

TEST_F(DamagedGame, AnyDamageCostsOnlyTheRowsThatCannotBeRead) {
    storeAGame();
    const std::size_t pages = sound.size() / pageSize;
    const int indexPage = [&] {
        sqlite3* database = nullptr;
        sqlite3_open_v2((folder.path() + "/save.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(database, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'", -1,
                           &query, nullptr);
        const int page = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
        sqlite3_finalize(query);
        sqlite3_close(database);
        return page;
    }();
    ASSERT_GT(indexPage, 1);

    std::vector<std::pair<std::string, std::string>> cases;
    const auto filled = [&](std::string bytes, std::size_t page, char fill) {
        return bytes.replace(page * pageSize, pageSize, pageSize, fill);
    };
    std::uint32_t noise = 1;
    for (std::size_t page = 0; page < pages; ++page) {
        cases.emplace_back(fmt::format("page {} unreadable", page + 1), filled(sound, page, '\xff'));
        cases.emplace_back(fmt::format("page {} zeroed", page + 1), filled(sound, page, '\0'));
        std::string scrambled = sound;
        for (std::size_t place = page * pageSize; place < (page + 1) * pageSize; ++place)
            scrambled[place] = static_cast<char>((noise = noise * 1664525 + 1013904223) >> 24);
        cases.emplace_back(fmt::format("page {} scrambled", page + 1), std::move(scrambled));
        if (page + 1 != static_cast<std::size_t>(indexPage) && page > 0)
            cases.emplace_back(fmt::format("the key index and page {}", page + 1),
                               filled(filled(sound, indexPage - 1, '\0'), page, '\xff'));
        if (page > 0)
            cases.emplace_back(fmt::format("cut after page {}", page), sound.substr(0, page * pageSize));
        cases.emplace_back(fmt::format("cut inside page {}", page + 1), sound.substr(0, page * pageSize + 1000));
    }
    for (const auto& [name, offset, length] : {std::tuple{"the name of the format", 0, 16},
                                               {"the page size", 16, 2},
                                               {"the versions", 18, 2},
                                               {"the reserved bytes", 20, 1},
                                               {"the change counter", 24, 4},
                                               {"the length in pages", 28, 4},
                                               {"the free list", 32, 8},
                                               {"the schema cookie", 40, 4},
                                               {"the schema format", 44, 4},
                                               {"the text encoding", 56, 4},
                                               {"the valid-for number", 92, 4}})
        cases.emplace_back(fmt::format("header: {}", name), std::string(sound).replace(offset, length, length, '\x7f'));
    cases.emplace_back("no database at all", "a letter to a friend, and no database");

    std::size_t readableRows = 0, keptRows = 0, withThePlayer = 0;
    int pagesWithRowsReadPastThem = 0;
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        const TempFolder damagedFolder;
        ASSERT_TRUE(writeFile(damagedFolder.path() + "/save.db", damaged));
        const Rows readable = rowsOf(damagedFolder.path() + "/save.db", all);
        const auto firstLost =
            std::ranges::find_if(all, [&](const auto& row) { return !readable.contains(row.first); });
        pagesWithRowsReadPastThem += firstLost != all.end() && readable.upper_bound(firstLost->first) != readable.end();
        readableRows += readable.size();

        std::string error;
        auto prefs = Prefs::open(damagedFolder.path(), error);
        ASSERT_TRUE(prefs) << error;
        for (const auto& [number, row] : readable) {
            keptRows += Prefs::getString(row.first) == row.second;
            EXPECT_EQ(Prefs::getString(row.first), row.second) << row.first;
        }
        prefs.reset();
        log.takeProblems();
        // The damaged file is kept as it was, beside a new one that the next start reads without a word.
        if (const std::optional<std::string> kept = readFile(damagedFolder.path() + "/save.db.damaged")) {
            EXPECT_EQ(*kept, damaged);
        }
        expectEveryReadableRow(damagedFolder.path(), readable);
        EXPECT_THAT(log.takeProblems(), testing::IsEmpty());

        if (holdsThePlayer(readable)) {
            ++withThePlayer;
            options.dataFolder = damagedFolder.path();
            start();
            log.takeProblems();
            EXPECT_FALSE(Data::IsinGuidance);
            EXPECT_EQ(Data::_currentLevel(), level);
            game.reset();
        }
    }
    EXPECT_GT(pagesWithRowsReadPastThem, 0) << "no damage left rows readable behind those it cost";
    EXPECT_EQ(keptRows, readableRows);
    std::cout << fmt::format("{} kinds of damage to a save of {} pages and {} rows: {} rows could be read by their "
                             "numbers and {} were kept; {} started the stored player\n",
                             cases.size(), pages, all.size(), readableRows, keptRows, withThePlayer);
}

TEST_F(DamagedGame, AYearOfSavesIsReadPastItsDamageToo) {
    storeAGame();
    // Each save writes the keys it changed as new rows at the end of the table. A year of a hundred pauses a day:
    const TempFolder yearFolder;
    const std::string file = yearFolder.path() + "/save.db";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "PRAGMA synchronous = OFF; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &write, nullptr);
    const auto store = [&](const std::pair<std::string, std::string>& row) {
        sqlite3_bind_text(write, 1, row.first.data(), static_cast<int>(row.first.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 2, row.second.data(), static_cast<int>(row.second.size()), SQLITE_STATIC);
        sqlite3_step(write);
        sqlite3_reset(write);
    };
    for (const auto& [number, row] : all)
        store(row);
    // The money and the time at every save, the purchases and missions at every tenth, the day at every hundredth.
    const std::map<std::string, int> every{{"UserData", 1},           {"GatherImdex", 1},     {"TimeBuffs", 1},
                                           {"LevelData", 10},         {"PartsUserdData", 10}, {"MissionData", 10},
                                           {"AchievementsData", 100}, {"CurrentDay", 100}};
    for (int save = 1; save <= 36500; ++save)
        for (const auto& [number, row] : all)
            if (const auto period = every.find(row.first); period != every.end() && save % period->second == 0)
                store(row);
    sqlite3_finalize(write);
    sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    const std::string year = *readFile(file);
    const Rows rows = rowsOf(file);
    ASSERT_EQ(rows.size(), all.size());
    ASSERT_GT(rows.rbegin()->first, 100000);

    // The key index is damaged, and so is each other page in turn.
    for (std::size_t page = 1; page < year.size() / pageSize; ++page) {
        SCOPED_TRACE(fmt::format("page {} of {}", page + 1, year.size() / pageSize));
        std::string damaged = year;
        for (const std::size_t lost : {std::size_t{2}, page})
            damaged.replace(lost * pageSize, pageSize, pageSize, '\0');
        const TempFolder damagedFolder;
        writeFile(damagedFolder.path() + "/save.db", damaged);
        expectEveryReadableRow(damagedFolder.path(), rowsOf(damagedFolder.path() + "/save.db", rows));
    }
    log.takeProblems();
}

TEST_F(DamagedGame, ARepairStoppedAtAnyStepLosesNoRowThatCanBeRead) {
    storeAGame();
    const TempFolder damagedFolder;
    const std::string file = damagedFolder.path() + "/save.db";
    const auto [damaged, readable] = damageATablePage(file);
    ASSERT_FALSE(readable.empty());

    FaultyDisk disk;
    // Then the next start, with room on the disk: every readable row is there, the damaged file is kept once, as it
    // was, and nothing of the repair is left over.
    const auto expectRepaired = [&] {
        expectEveryReadableRow(damagedFolder.path(), readable);
        EXPECT_EQ(readFile(file + ".damaged"), damaged);
        EXPECT_FALSE(readFile(file + ".damaged-2"));
        EXPECT_FALSE(readFile(file + ".repair"));
        log.takeProblems();
        EXPECT_EQ(rowsOf(file).size(), readable.size());
    };
    const auto clear = [&] {
        for (const char* name : {"", ".damaged", ".damaged-journal", ".repair", ".repair-journal"})
            std::filesystem::remove(file + name);
        writeFile(file, damaged);
    };

    int kills = 0;
    for (bool killed = true; killed; ++kills) {
        SCOPED_TRACE(fmt::format("killed at operation {}", kills));
        clear();
        killed = disk.killedAt(kills, [&] {
            std::string error;
            Prefs::open(damagedFolder.path(), error);
        });
        expectRepaired();
    }

    int fullDisks = 0;
    for (bool failed = true; failed; ++fullDisks) {
        SCOPED_TRACE(fmt::format("disk full from operation {}", fullDisks));
        clear();
        disk.fullFrom(disk.operations() + fullDisks);
        std::string error;
        auto prefs = Prefs::open(damagedFolder.path(), error);
        ASSERT_TRUE(prefs) << error;
        for (const auto& [number, row] : readable)
            EXPECT_EQ(Prefs::getString(row.first), row.second) << row.first;
        const std::vector<std::string> problems = log.takeProblems();
        ASSERT_THAT(problems, testing::SizeIs(1));
        failed = problems[0].find("cannot be replaced yet") != std::string::npos;
        disk.spaceAgain();
        if (failed) {
            EXPECT_EQ(readFile(file), damaged);
            // Either the game's next pause or its next start repairs it.
            if (fullDisks % 2 == 0) {
                EXPECT_TRUE(prefs->commit());
            }
        }
        prefs.reset();
        expectRepaired();
    }
    std::cout << fmt::format("killed at {} moments of a repair, and the disk full from {} of them\n", kills - 1,
                             fullDisks - 1);
    EXPECT_GT(kills, 20);
    EXPECT_GT(fullDisks, 5);
}

TEST_F(DamagedGame, AStoreLeftEmptyBesideAKeptSaveTakesItsRowsBack) {
    storeAGame();
    // As a repair that was cut short once left it: an empty file, or a table made that the rows did not fit into.
    for (const bool withTable : {false, true}) {
        SCOPED_TRACE(withTable ? "an empty table" : "an empty file");
        const TempFolder damagedFolder;
        const std::string file = damagedFolder.path() + "/save.db";
        const auto [damaged, readable] = damageATablePage(file);
        ASSERT_FALSE(readable.empty());
        writeFile(file, "");
        if (withTable) {
            std::string error;
            Prefs::open(damagedFolder.path(), error);
        }
        // The last one kept is read.
        writeFile(file + ".damaged", "a letter to a friend, and no database");
        writeFile(file + ".damaged-2", damaged);

        expectEveryReadableRow(damagedFolder.path(), readable);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("holds nothing")));
        EXPECT_EQ(readFile(file + ".damaged-2"), damaged);
        EXPECT_FALSE(readFile(file + ".damaged-3"));
        options.dataFolder = damagedFolder.path();
        start();
        EXPECT_FALSE(Data::IsinGuidance);
        EXPECT_EQ(Data::_currentLevel(), level);
        game.reset();
    }
}

} // namespace
} // namespace scrapline
