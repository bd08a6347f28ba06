#include "data/GameDataUtils.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "tests/data/FaultyDisk.h"
#include "tests/support/GameTest.h"
#include "tests/support/SavedRows.h"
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

bool holdsThePlayer(const Rows& rows) {
    return std::ranges::any_of(rows, [](const auto& row) { return row.second.first == "UserData"; });
}

constexpr std::size_t pageSize = 4096;

/// The rows of the sound save that must be kept of the damaged one: those whose pages are all intact, and those that
/// SQLite still reads right.
Rows rowsToKeep(const std::string& sound, const Rows& rows, const PagesOfRows& pagesOf, const std::string& file) {
    const std::string damaged = *readFile(file);
    const auto intact = [&](std::size_t page) {
        return damaged.size() >= (page + 1) * pageSize &&
               damaged.compare(page * pageSize, pageSize, sound, page * pageSize, pageSize) == 0;
    };
    Rows kept = rowsOf(file, rows);
    std::erase_if(kept, [&](const auto& row) { return rows.at(row.first) != row.second; });
    for (const auto& [number, row] : rows)
        if (const auto pages = pagesOf.find(number);
            pages != pagesOf.end() && std::ranges::all_of(pages->second, intact))
            kept.emplace(number, row);
    return kept;
}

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

    /// Each of the rows is in the store of that folder, opened as the game does.
    void expectEveryRow(const std::string& storeFolder, const Rows& readable) {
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

using Damages = std::vector<std::pair<std::string, std::string>>;

/// Damage to the pages of a save: each page alone in five ways, each two and three of the pages after the first
/// together, and cuts at and inside each page.
Damages pageDamagesOf(const std::string& sound) {
    Damages cases;
    const std::size_t pages = sound.size() / pageSize;
    const auto filled = [&](std::initializer_list<std::size_t> lost, char fill) {
        std::string bytes = sound;
        for (const std::size_t page : lost)
            bytes.replace(page * pageSize, pageSize, pageSize, fill);
        return bytes;
    };
    std::uint32_t noise = 1;
    for (std::size_t page = 0; page < pages; ++page) {
        const std::size_t start = page * pageSize;
        cases.emplace_back(fmt::format("page {} unreadable", page + 1), filled({page}, '\xff'));
        cases.emplace_back(fmt::format("page {} zeroed", page + 1), filled({page}, '\0'));
        std::string scrambled = sound, flipped = sound;
        for (std::size_t place = start; place < start + pageSize; ++place) {
            scrambled[place] = static_cast<char>((noise = noise * 1664525 + 1013904223) >> 24);
            if (place % 61 == 0)
                flipped[place] = static_cast<char>(flipped[place] ^ (1 << place % 8));
        }
        cases.emplace_back(fmt::format("page {} scrambled", page + 1), std::move(scrambled));
        cases.emplace_back(fmt::format("bits flipped in page {}", page + 1), std::move(flipped));
        cases.emplace_back(fmt::format("64 bytes of page {} unreadable", page + 1),
                           std::string(sound).replace(start + 1000, 64, 64, '\xff'));
        if (page > 0)
            cases.emplace_back(fmt::format("cut after page {}", page), sound.substr(0, start));
        for (const std::size_t into : {100, 1000})
            cases.emplace_back(fmt::format("cut {} bytes into page {}", into, page + 1), sound.substr(0, start + into));
    }
    for (std::size_t first = 1; first < pages; ++first)
        for (std::size_t second = first + 1; second < pages; ++second) {
            cases.emplace_back(fmt::format("pages {} and {} zeroed", first + 1, second + 1),
                               filled({first, second}, '\0'));
            for (std::size_t third = second + 1; third < pages; ++third)
                cases.emplace_back(fmt::format("pages {}, {} and {} zeroed", first + 1, second + 1, third + 1),
                                   filled({first, second, third}, '\0'));
        }
    return cases;
}

/// Whether SQLite would refuse to read or to write the file as it is: a store must set it aside.
bool unsound(const std::string& file) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    const bool checked = sqlite3_step(check) == SQLITE_ROW &&
                         std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    const bool writable = sqlite3_db_readonly(database, "main") == 0;
    sqlite3_close(database);
    return !checked || !writable;
}

/// How many of the rows that the damage cost lie between rows that can still be read.
std::size_t lostBetween(const Rows& all, const Rows& readable) {
    if (readable.empty())
        return 0;
    return std::ranges::count_if(all, [&](const auto& row) {
        return !readable.contains(row.first) && row.first > readable.begin()->first &&
               row.first < readable.rbegin()->first;
    });
}

/// Damage to the ways in to the rows, which SQLite cannot read past: the header, the schema, the table's root and the
/// index of the keys together, bits of the root's header and of its last child's number, and the high bits of the
/// cell pointers of each leaf, which SQLite reads modulo the page size.
Damages wayInDamagesOf(const std::string& sound) {
    constexpr std::size_t root = 1, headerOfInner = 12;
    constexpr char leaf = 0x0d, leafOfIndex = 0x0a;
    Damages cases;
    std::string zeroed = std::string(sound).replace(0, 2 * pageSize, 2 * pageSize, '\0');
    cases.emplace_back("the header, the schema and the root zeroed", zeroed);
    for (std::size_t page = 2; page < sound.size() / pageSize; ++page)
        if (sound[page * pageSize] == leafOfIndex)
            zeroed.replace(page * pageSize, pageSize, pageSize, '\0');
    cases.emplace_back("the header, the schema, the root and the index zeroed", std::move(zeroed));
    for (std::size_t bit = 0; bit < headerOfInner * 8; ++bit) {
        std::string flipped = sound;
        flipped[root * pageSize + bit / 8] = static_cast<char>(flipped[root * pageSize + bit / 8] ^ (1 << bit % 8));
        cases.emplace_back(fmt::format("bit {} of the root flipped", bit), std::move(flipped));
    }
    for (std::size_t page = 1; page < sound.size() / pageSize; ++page) {
        if (sound[page * pageSize] != leaf)
            continue;
        std::string pointers = sound;
        const std::size_t cells = static_cast<unsigned char>(sound[page * pageSize + 3]) << 8 |
                                  static_cast<unsigned char>(sound[page * pageSize + 4]);
        for (std::size_t cell = 0; cell < cells; ++cell)
            pointers[page * pageSize + 8 + 2 * cell] |= 0x10;
        cases.emplace_back(fmt::format("bit 12 of the cell pointers of page {} set", page + 1), std::move(pointers));
    }
    return cases;
}

TEST_F(DamagedGame, AnyDamageCostsOnlyTheRowsOnDamagedPages) {
    storeAGame();
    Damages cases = pageDamagesOf(sound);
    std::ranges::move(wayInDamagesOf(sound), std::back_inserter(cases));
    for (const auto& [name, offset, length] : {std::tuple{"the name of the format", 0, 16},
                                               {"the page size", 16, 2},
                                               {"the versions", 18, 2},
                                               {"the reserved bytes", 20, 1},
                                               {"the payload fractions", 21, 3},
                                               {"the change counter", 24, 4},
                                               {"the length in pages", 28, 4},
                                               {"the free list", 32, 8},
                                               {"the schema cookie", 40, 4},
                                               {"the schema format", 44, 4},
                                               {"the text encoding", 56, 4},
                                               {"the valid-for number", 92, 4}})
        cases.emplace_back(fmt::format("header: {}", name), std::string(sound).replace(offset, length, length, '\x7f'));
    cases.emplace_back("no database at all", "a letter to a friend, and no database");

    const PagesOfRows pagesOf = pagesOfRows(sound, all, pageSize);
    std::size_t toKeepRows = 0, keptRows = 0, withThePlayer = 0, setAside = 0, keptBetween = 0;
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        const TempFolder damagedFolder;
        const std::string file = damagedFolder.path() + "/save.db";
        ASSERT_TRUE(writeFile(file, damaged));
        const Rows toKeep = rowsToKeep(sound, all, pagesOf, file);
        toKeepRows += toKeep.size();
        keptBetween += lostBetween(all, toKeep) > 0;
        const bool toSetAside = unsound(file);

        std::string error;
        auto prefs = Prefs::open(damagedFolder.path(), error);
        ASSERT_TRUE(prefs) << error;
        for (const auto& [number, row] : toKeep) {
            keptRows += Prefs::getString(row.first) == row.second;
            EXPECT_EQ(Prefs::getString(row.first), row.second) << row.first;
        }
        prefs.reset();
        log.takeProblems();
        // A damaged file is kept as it was, beside a new one that the next start reads without a word. A sound one
        // is left alone.
        const std::optional<std::string> kept = readFile(file + ".damaged");
        setAside += toSetAside;
        EXPECT_EQ(kept.has_value(), toSetAside);
        EXPECT_TRUE((toSetAside ? kept : readFile(file)) == damaged);
        expectEveryRow(damagedFolder.path(), toKeep);
        EXPECT_THAT(log.takeProblems(), testing::IsEmpty());

        if (holdsThePlayer(toKeep)) {
            ++withThePlayer;
            options.dataFolder = damagedFolder.path();
            start();
            log.takeProblems();
            EXPECT_FALSE(Data::IsinGuidance);
            EXPECT_EQ(Data::_currentLevel(), level);
            game.reset();
        }
    }
    EXPECT_GT(keptBetween, 0) << "no damage left rows intact on both sides of those it cost";
    EXPECT_EQ(keptRows, toKeepRows);
    std::cout << fmt::format("{} kinds of damage to a save of {} pages and {} rows: {} were set aside, {} rows stood "
                             "on intact pages or could be read, {} were kept, {} cases lost rows between kept ones, "
                             "and {} started the stored player\n",
                             cases.size(), sound.size() / pageSize, all.size(), setAside, toKeepRows, keptRows,
                             keptBetween, withThePlayer);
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

    // Its pages alone and together, the index of the keys among them, the ways in, and every byte of its header.
    Damages cases = pageDamagesOf(year);
    std::ranges::move(wayInDamagesOf(year), std::back_inserter(cases));
    constexpr std::size_t headerSize = 100;
    for (std::size_t place = 0; place < headerSize; ++place) {
        std::string damaged = year;
        damaged[place] = static_cast<char>(~damaged[place]);
        cases.emplace_back(fmt::format("header byte {}", place), std::move(damaged));
    }
    const PagesOfRows pagesOf = pagesOfRows(year, rows, pageSize);
    std::size_t keptRows = 0, keptBetween = 0;
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(fmt::format("{}, of {} pages", name, year.size() / pageSize));
        const TempFolder damagedFolder;
        writeFile(damagedFolder.path() + "/save.db", damaged);
        const Rows toKeep = rowsToKeep(year, rows, pagesOf, damagedFolder.path() + "/save.db");
        keptRows += toKeep.size();
        keptBetween += lostBetween(rows, toKeep) > 0;
        expectEveryRow(damagedFolder.path(), toKeep);
    }
    log.takeProblems();
    EXPECT_GT(keptBetween, 0) << "no damage left rows intact on both sides of those it cost";
    std::cout << fmt::format("{} kinds of damage to a year of saves: {} rows stood on intact pages or could be read, "
                             "and were kept; {} cases lost rows between kept ones\n",
                             cases.size(), keptRows, keptBetween);
}

TEST_F(DamagedGame, ARepairStoppedAtAnyStepLosesNoRowThatCanBeRead) {
    storeAGame();
    const TempFolder damagedFolder;
    const std::string file = damagedFolder.path() + "/save.db";
    const auto [damaged, readable] = damageATablePage(file);
    ASSERT_FALSE(readable.empty());

    FaultyDisk disk;
    // Then the next start, with room on the disk: every readable row is there and no other, and the damaged file is
    // kept once, as it was.
    const auto expectRepaired = [&] {
        expectEveryRow(damagedFolder.path(), readable);
        EXPECT_TRUE(readFile(file + ".damaged") == damaged);
        EXPECT_FALSE(readFile(file + ".damaged-2"));
        log.takeProblems();
        EXPECT_EQ(rowsOf(file).size(), readable.size());
    };
    const auto clear = [&] {
        for (const char* name : {"", ".damaged", ".damaged-journal", ".repair", ".repair-journal"})
            std::filesystem::remove(file + name);
        writeFile(file, damaged);
    };

    int kills = 0, leftOver = 0;
    for (bool killed = true; killed; ++kills) {
        SCOPED_TRACE(fmt::format("killed at operation {}", kills));
        clear();
        killed = disk.killedAt(kills, [&] {
            std::string error;
            Prefs::open(damagedFolder.path(), error);
        });
        // What the repair had written so far is never read: were it, the next start would hold one row more.
        if (std::filesystem::exists(file + ".repair")) {
            ++leftOver;
            std::filesystem::remove(file + ".repair-journal");
            writeFile(file + ".repair", "");
            sqlite3* repair = nullptr;
            sqlite3_open((file + ".repair").c_str(), &repair);
            sqlite3_exec(repair, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('a', 1)",
                         nullptr, nullptr, nullptr);
            sqlite3_close(repair);
        }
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
            EXPECT_TRUE(readFile(file) == damaged);
            EXPECT_FALSE(std::filesystem::exists(file + ".repair")) << "a repair that failed left its file";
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
    EXPECT_GT(leftOver, 5);
    EXPECT_GT(fullDisks, 5);
}

TEST_F(DamagedGame, AStoreLeftEmptyBesideAKeptSaveTakesItsRowsBackButADeletedOneStartsAnew) {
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

        expectEveryRow(damagedFolder.path(), readable);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("holds nothing")));
        EXPECT_TRUE(readFile(file + ".damaged-2") == damaged);
        EXPECT_FALSE(readFile(file + ".damaged-3"));
        options.dataFolder = damagedFolder.path();
        start();
        EXPECT_FALSE(Data::IsinGuidance);
        EXPECT_EQ(Data::_currentLevel(), level);
        game.reset();
    }

    // A player who deleted the save is a new one, whatever is kept beside it.
    const TempFolder deletedFolder;
    const std::string file = deletedFolder.path() + "/save.db";
    const std::string damaged = damageATablePage(file).first;
    std::filesystem::rename(file, file + ".damaged");
    options.dataFolder = deletedFolder.path();
    start();
    EXPECT_TRUE(Data::IsinGuidance);
    EXPECT_EQ(Data::_currentLevel(), 1);
    EXPECT_TRUE(readFile(file + ".damaged") == damaged);
}

} // namespace
} // namespace scrapline
