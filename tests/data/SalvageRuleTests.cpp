// The rules by which the reading of a damaged save tells its rows from what damage made, and what the reading costs.

#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/PrefsChains.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SaveBytes.h"
#include "tests/support/SavedRows.h"
#include "tests/support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace scrapline {
namespace {

constexpr std::size_t pageSize = 4096;

std::optional<std::string> readOf(const std::string& bytes, const std::string& key) {
    const std::map<std::string, std::string> read = salvagedTexts(bytes);
    const auto found = read.find(key);
    return found == read.end() ? std::nullopt : std::optional(found->second);
}

/// Gives the leaf of that byte of the file one pointer more, which names that byte, as damage to its count and its
/// free bytes may.
std::string withSparePointer(std::string bytes, std::size_t place) {
    const std::size_t leaf = place / pageSize * pageSize, count = bigEndian16(bytes, leaf + 3);
    EXPECT_LE(leaf + 8 + 2 * count + 2, place) << "no room for a pointer more";
    putBigEndian16(bytes, leaf + 8 + 2 * count, place - leaf);
    putBigEndian16(bytes, leaf + 3, count + 1);
    return bytes;
}

/// Where the cell that holds the text begins: the last one on its leaf before it.
std::size_t cellOf(const std::string& bytes, const std::string& text) {
    const std::size_t at = bytes.find(text), leaf = at / pageSize * pageSize;
    std::size_t cell = 0;
    for (std::size_t pointer = 0; pointer < bigEndian16(bytes, leaf + 3); ++pointer)
        if (const std::size_t begins = leaf + bigEndian16(bytes, leaf + 8 + 2 * pointer); begins < at)
            cell = std::max(cell, begins);
    return cell;
}

/// A cell of the row `UserData` = "fake!", numbered 128, as damage may write one.
const std::string fakeCell = std::string("\x10\x81\x00\x03\x1d\x17", 6) + "UserDatafake!";

TEST(SalvageRules, OfTwoRowsOfAKeyTheOneOnAWholeLeafAndThenTheLaterIsTaken) {
    const TempFolder folder;
    const std::string file = folder.path() + "/save.db";
    // The leaves of two copies change places, so that the newer lies on the earlier page.
    std::string swapped = twoCopiesStore(file, 60);
    const std::size_t older = swapped.find("older") / pageSize, newer = swapped.find("newer") / pageSize;
    ASSERT_LT(older, newer);
    const std::string olderLeaf = swapped.substr(older * pageSize, pageSize);
    swapped.replace(older * pageSize, pageSize, swapped, newer * pageSize, pageSize);
    swapped.replace(newer * pageSize, pageSize, olderLeaf);

    // On another leaf than the row's, under a spare pointer, a cell that damage wrote with a higher number.
    Texts rows{{"UserData", "real"}};
    for (int filler = 1; filler <= 30; ++filler)
        rows.emplace_back(fmt::format("filler {}", filler), counting(fmt::format("f{}-", filler), 200));
    const std::string sound = storeOf(file, rows);
    const std::vector<std::size_t> leaves = leavesOf(sound);
    const auto otherLeaf =
        std::ranges::find_if(leaves, [&](std::size_t leaf) { return leaf != sound.find("UserDatareal") / pageSize; });
    ASSERT_NE(otherLeaf, leaves.end());
    const std::size_t written = *otherLeaf * pageSize + bigEndian16(sound, *otherLeaf * pageSize + 5) - fakeCell.size();
    const std::string beside =
        withSparePointer(std::string(sound).replace(written, fakeCell.size(), fakeCell), written);

    // A value that holds such bytes, and a pointer into it.
    const std::string host = storeOf(file, {{"UserData", "real"}, {"host", "value " + fakeCell + " more"}});
    const std::string inside = withSparePointer(host, host.find(fakeCell));

    const struct {
        const char* damage;
        std::string damaged;
        std::string player;
    } cases[] = {
        {"the newer copy's leaf before the older's", swapped, "newer"},
        {"a cell written by damage on another leaf, with a higher number", beside, "real"},
        {"a pointer into a value, to bytes laid out as a cell with a higher number", inside, "real"},
    };
    for (const auto& [damage, damaged, player] : cases) {
        SCOPED_TRACE(damage);
        EXPECT_EQ(readOf(damaged, "UserData"), player);
    }
    EXPECT_EQ(readOf(inside, "host"), "value " + fakeCell + " more");
}

TEST(SalvageRules, AChainOfOverflowPagesServesTheLaterOfTwoCopiesAndOneRecordOnly) {
    const TempFolder folder;
    const std::string value = counting("l", 9000);
    const std::string sound = storeOf(folder.path() + "/save.db", {{"UserData", "real"}, {"long", value}});
    const std::size_t cell = cellOf(sound, "longl00000"), leaf = cell / pageSize * pageSize;
    // A copy of the leaf past the end of the file, as a page no longer in use holds a copy of a row, whose cell
    // names the same chain.
    const auto copyOfTheLeaf = [&](const std::function<void(std::string&, std::size_t)>& change) {
        std::string copy = sound.substr(leaf, pageSize);
        change(copy, copy.find("longl00000"));
        return sound + copy;
    };
    // The later copy, with a number one higher and another first letter.
    const std::string later = copyOfTheLeaf([&](std::string& copy, std::size_t key) {
        std::size_t number = cell - leaf;
        while ((copy[number] & 0x80) != 0)
            ++number;
        ++copy[number + 1];
        copy[key + 4] = 'L';
    });
    const std::string lonG = copyOfTheLeaf([](std::string& copy, std::size_t key) { copy[key + 3] = 'G'; });

    EXPECT_TRUE(readOf(later, "long") == "L" + value.substr(1)) << readOf(later, "long").value_or("none").substr(0, 20);
    EXPECT_TRUE(readOf(lonG, "long") == value);
    EXPECT_EQ(readOf(lonG, "lonG"), std::nullopt);
}

TEST(SalvageRules, ADamagedLeafThatEndsAFileOfWholeSixtyFourKilobytesIsReadWithinIt) {
    const TempFolder folder;
    std::string sound = storeOf(folder.path() + "/save.db", {{"UserData", "real"}, {"handName", "right"}});
    constexpr std::size_t fileSize = 65536, last = fileSize - pageSize;
    ASSERT_LE(sound.size(), last);
    sound.resize(fileSize, '\0');
    sound[last] = leafPage;
    std::string pointers = sound, cell = sound;
    // Pointers that run on past the end of the page.
    putBigEndian16(pointers, last + 3, 0xffff);
    // A cell at the end of the page whose size says it goes on past it.
    putBigEndian16(cell, last + 3, 1);
    putBigEndian16(cell, last + 8, pageSize - 2);
    cell.replace(fileSize - 2, 2, "\x40\x01");
    for (const std::string& damaged : {pointers, cell})
        EXPECT_EQ(salvagedTexts(damaged),
                  (std::map<std::string, std::string>{{"UserData", "real"}, {"handName", "right"}}));
}

// A hand-made file of 512-byte pages, whose header says nothing but that size.
constexpr std::size_t smallPage = 512, onOverflowPage = smallPage - 4, onLeaf = 39;

std::string emptyFile(std::size_t pages) {
    std::string bytes(pages * smallPage, '\0');
    putBigEndian16(bytes, 16, smallPage);
    return bytes;
}

/// A variable-length number of the file format, in four bytes whatever its size.
std::string fourByteVarint(std::uint64_t value) {
    return {static_cast<char>(0x80 | (value >> 21 & 0x7f)), static_cast<char>(0x80 | (value >> 14 & 0x7f)),
            static_cast<char>(0x80 | (value >> 7 & 0x7f)), static_cast<char>(value & 0x7f)};
}

std::string bigEndian32(std::uint64_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// The cell, numbered `number`, of a row whose record goes on to `pages` overflow pages from `first`, and what of its
/// value they hold. The value is a text that counts.
std::pair<std::string, std::string> overflowingCell(const std::string& key, std::uint64_t number, std::uint64_t pages,
                                                    std::uint64_t first) {
    const std::uint64_t size = onLeaf + onOverflowPage * pages;
    const std::string header = std::string(1, 6) + static_cast<char>(13 + 2 * key.size());
    const std::string value = counting(key, size - 6 - key.size());
    const std::string record = header + fourByteVarint(13 + 2 * value.size()) + key + value;
    return {fourByteVarint(size) + fourByteVarint(number) + record.substr(0, onLeaf) + bigEndian32(first),
            record.substr(onLeaf)};
}

/// Lays the cells out on the page as a leaf, from its end.
void putLeaf(std::string& bytes, std::size_t page, const std::vector<std::string>& cells) {
    const std::size_t start = (page - 1) * smallPage;
    std::size_t content = smallPage;
    bytes[start] = leafPage;
    putBigEndian16(bytes, start + 3, cells.size());
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        content -= cells[cell].size();
        bytes.replace(start + content, cells[cell].size(), cells[cell]);
        putBigEndian16(bytes, start + 8 + 2 * cell, content);
    }
    putBigEndian16(bytes, start + 5, content);
}

/// Links the pages from `first` to `last` into a chain and writes those bytes in them.
void putChain(std::string& bytes, std::size_t first, std::size_t last, const std::string& content) {
    for (std::size_t page = first; page <= last; ++page) {
        const std::size_t start = (page - 1) * smallPage, from = (page - first) * onOverflowPage;
        bytes.replace(start, 4, bigEndian32(page < last ? page + 1 : 0));
        if (from < content.size())
            bytes.replace(start + 4, std::min(onOverflowPage, content.size() - from), content, from);
    }
}

/// A file of that many pages, of which the first fifth after the header are leaves of nine cells of `UserData`, each
/// numbered 1 and each claiming the chain through all the pages after them, one page more than it has.
std::string failingChains(std::size_t pages) {
    std::string bytes = emptyFile(pages);
    const std::size_t leaves = pages / 5, first = leaves + 2;
    putChain(bytes, first, pages, "");
    const std::vector<std::string> cells(9, overflowingCell("UserData", 1, pages - first + 2, first).first);
    for (std::size_t leaf = 2; leaf < first; ++leaf)
        putLeaf(bytes, leaf, cells);
    return bytes;
}

TEST(SalvageRules, ARecordWhoseChainIsWholeIsReadWhateverChainsFailedBeforeIt) {
    LogCapture log;
    const TempFolder folder;
    const std::string file = folder.path() + "/save.db";
    // A megabyte: one leaf of nine copies numbered 1 that claim a chain of all the pages after page 4, and end a page
    // too soon; beside them the row numbered 0, whose one overflow page is whole.
    constexpr std::size_t pages = 2048;
    std::string bytes = emptyFile(pages);
    putChain(bytes, 5, pages, "");
    putLeaf(bytes, 2, std::vector<std::string>(9, overflowingCell("UserData", 1, pages - 5 + 2, 5).first));
    const auto [cell, rest] = overflowingCell("UserData", 0, 1, 4);
    putLeaf(bytes, 3, {cell});
    putChain(bytes, 4, 4, rest);
    ASSERT_TRUE(writeFile(file, bytes));

    std::string error;
    const auto prefs = Prefs::open(folder.path(), error);
    ASSERT_TRUE(prefs) << error;
    EXPECT_THAT(log.takeProblems(), testing::ElementsAre(testing::HasSubstr("is damaged")));
    EXPECT_EQ(Prefs::getString("UserData"), counting("UserData", onLeaf + onOverflowPage - 6 - 8));

    // Rows whose one overflow page lies on a path of pages, each after a row numbered below it and above the next,
    // that claims the path up to that page and so fails on the page that the row before took.
    constexpr std::size_t path = 100, first = path / 9 + 3, last = first + path - 1;
    std::string along = emptyFile(last);
    putChain(along, first, last, "");
    std::vector<std::string> cells;
    std::map<std::string, std::string> whole;
    for (std::size_t row = 0; row < path / 2; ++row) {
        const std::string key = fmt::format("row {}", row);
        const auto [onPath, onPage] = overflowingCell(key, 4 * path - 2 * row, 1, last - row);
        along.replace((last - row - 1) * smallPage + 4, onPage.size(), onPage);
        cells.push_back(onPath);
        cells.push_back(overflowingCell(fmt::format("long {}", row), 4 * path - 2 * row - 1, path - row, first).first);
        whole[key] = counting(key, onLeaf + onOverflowPage - 6 - key.size());
    }
    for (std::size_t leaf = 0; leaf * 9 < cells.size(); ++leaf)
        putLeaf(along, leaf + 2,
                std::vector(cells.begin() + static_cast<std::ptrdiff_t>(leaf * 9),
                            cells.begin() + static_cast<std::ptrdiff_t>(std::min(cells.size(), leaf * 9 + 9))));
    EXPECT_EQ(salvagedTexts(along), whole);
}

TEST(SalvageRules, AChainIsWholeWherePagesEnoughFollowItsFirstEachOnceAndNoneTaken) {
    // Pages 2 to 4 in a row out of the file, 5 to 7 in a loop, 8 into the loop and 9 to itself.
    const std::map<std::uint64_t, std::uint64_t> links{{2, 3}, {3, 4}, {4, 0}, {5, 6}, {6, 7}, {7, 5}, {8, 6}, {9, 9}};
    using Pages = std::optional<std::vector<std::uint64_t>>;
    const struct {
        std::uint64_t first, needed;
        Pages taken;
    } asked[] = {
        {2, 4, std::nullopt},
        {2, 3, Pages({2, 3, 4})},
        {3, 1, std::nullopt},
        {7, 4, std::nullopt},
        {7, 3, Pages({7, 5, 6})},
        {5, 1, std::nullopt},
        {8, 1, Pages(std::vector<std::uint64_t>{8})},
        {9, 2, std::nullopt},
        {9, 1, Pages(std::vector<std::uint64_t>{9})},
        {1, 1, std::nullopt},
        {10, 1, std::nullopt},
    };
    prefs::OverflowChains chains(9, [&](std::uint64_t page) { return links.at(page); });
    for (const auto& [first, needed, taken] : asked)
        EXPECT_EQ(chains.take(first, needed), taken) << needed << " from " << first;
    // Round the loop, past a page taken.
    prefs::OverflowChains again(9, [&](std::uint64_t page) { return links.at(page); });
    EXPECT_EQ(again.take(6, 1), Pages(std::vector<std::uint64_t>{6}));
    EXPECT_EQ(again.take(7, 3), std::nullopt);
    EXPECT_EQ(again.take(7, 2), Pages({7, 5}));
}

/// The least of a few times that the reading of the bytes takes.
double secondsToRead(const std::string& bytes) {
    double least = 1e9;
    for (int time = 0; time < 5; ++time) {
        const auto start = std::chrono::steady_clock::now();
        salvagedTexts(bytes);
        least = std::min(least, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return least;
}

/// A store of that many rows, each of a number or of a short text, with its header damaged.
std::string rowsOfNumbers(const std::string& file, bool numbers, int rows) {
    std::filesystem::remove(file);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    const std::string sql = fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {})"
                                        "  INSERT INTO prefs SELECT 'key ' || i, {} FROM n;",
                                        rows, numbers ? "i + 0.25" : "'text ' || i");
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    return readFile(file)->replace(0, 16, 16, '\0');
}

TEST(SalvageRules, TheReadingTakesTimeInStepWithTheFile) {
    // Failing chains over four times the pages take about four times as long, not sixteen.
    const double small = secondsToRead(failingChains(2048)), large = secondsToRead(failingChains(8192));
    EXPECT_LT(large, 8 * small) << small << " s for a megabyte";

    // A row of a number costs about what one of a text does.
    const TempFolder folder;
    const std::string numbers = rowsOfNumbers(folder.path() + "/save.db", true, 20000);
    const std::string texts = rowsOfNumbers(folder.path() + "/save.db", false, 20000);
    ASSERT_EQ(readOf(numbers, "key 7"), "7.25");
    const double ofNumbers = secondsToRead(numbers), ofTexts = secondsToRead(texts);
    EXPECT_LT(ofNumbers, 8 * ofTexts) << ofTexts << " s for the texts";
}

TEST(SalvageRules, ARepairWaitsWhileTheJournalBesideTheSaveCannotBeMovedAside) {
    LogCapture log;
    const TempFolder folder;
    const std::string file = folder.path() + "/save.db";
    const std::string damaged = storeOf(file, overflowingSave()).replace(0, 16, 16, '\0');
    ASSERT_TRUE(writeFile(file, damaged));
    // A journal whose header is zeroed, which SQLite neither plays back nor removes; and where it would be kept, a
    // folder that holds something.
    const std::string journal = std::string(512, '\0') + "the rest of a journal";
    ASSERT_TRUE(writeFile(file + "-journal", journal));
    std::filesystem::create_directories(file + ".damaged-journal/held");

    std::string error;
    const auto prefs = Prefs::open(folder.path(), error);
    ASSERT_TRUE(prefs) << error;
    EXPECT_THAT(log.takeProblems(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("cannot be replaced yet"),
                                                                        testing::HasSubstr("journal"))));
    EXPECT_EQ(Prefs::getString("handName"), "right");
    EXPECT_TRUE(readFile(file) == damaged);
    EXPECT_TRUE(readFile(file + "-journal") == journal);
    EXPECT_FALSE(std::filesystem::exists(file + ".repair"));

    // Once the way is free, the next save repairs it.
    std::filesystem::remove_all(file + ".damaged-journal");
    EXPECT_TRUE(prefs->commit());
    EXPECT_THAT(log.takeProblems(), testing::ElementsAre(testing::HasSubstr("it is kept as")));
    EXPECT_TRUE(readFile(file + ".damaged-journal") == journal);
    EXPECT_FALSE(std::filesystem::exists(file + "-journal"));
    EXPECT_EQ(rowsOf(file).size(), overflowingSave().size());
}

} // namespace
} // namespace scrapline
