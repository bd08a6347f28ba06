/*
 * Damages the bytes of SQLite save files on purpose and checks which rows can still be read back.
 * A sound store is built first by the support helpers and kept as a string; the tests change
 * copies of its bytes and either write the result to disk and open it through Prefs, or hand it
 * straight to salvagedTexts. DamagedRows, made from the sound bytes, then judges what was read
 * against what the damage left whole. Page indexes here count from zero while the links stored in
 * a file count from one, hence the + 1 wherever a link is written.
 */
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SaveBytes.h"
#include "tests/support/SavedRows.h"
#include "tests/support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {
namespace {

// Offsets are turned into pages with this size, so it has to be the one the stores are written
// with. The store of 1024-byte pages passes its own size to the helpers and must not go through
// pageOf or overflowPagesOf.
constexpr std::size_t pageSize = 4096;
// Enough rows to spread over several leaves: 60 values of 200 bytes are 12000 bytes, about three
// pages, before the long value is counted.
constexpr int fillers = 60;

// The length is kept only while the range lies inside the text. The full count of zeros is
// inserted even where fewer bytes were there to remove: ten zeros at offset 5 of an eight-byte
// text would leave fifteen bytes.
std::string zeroed(std::string bytes, std::size_t offset, std::size_t length) {
    return bytes.replace(offset, length, length, '\0');
}

// A count of zero or less gives an empty text.
std::string repeated(std::string_view text, int times) {
    std::string repeats;
    while (times-- > 0)
        repeats += text;
    return repeats;
}

/// The page that holds the text.
std::size_t pageOf(const std::string& bytes, const std::string& text) {
    // Counts from zero, so offset 9000 lies on page 2. The text has to be there: a failed find
    // would give a page number far past the end of the file. Where a text occurs twice, the first
    // place counts.
    return bytes.find(text) / pageSize;
}

// Takes the whole way through a file on disk: Prefs opens the damaged store, reports it once,
// keeps the damaged bytes beside it under another name, and goes on with the rows that could be
// read.
TEST(Salvage, ReadsEveryWholeRowOfItsLeavesAndTakesTheLaterOfTwoCopies) {
    LogCapture log;
    const TempFolder folder;
    const std::string file = folder.path() + "/save.db";
    const std::string sound = twoCopiesStore(file, fillers);
    ASSERT_GE(sound.size() / pageSize, 6U);
    // The last case wipes the leaf of the newer copy and expects the older one back, which needs
    // the two copies on different pages.
    ASSERT_LT(pageOf(sound, "older"), pageOf(sound, "newer"));

    const struct {
        const char* damage;
        // Takes its bytes by value, so a case changes a copy and the sound bytes stay whole for
        // the next case and for the comparison of leaves below.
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
             // An overflow page starts with the number of the next one, four zero bytes on the
             // last, and then goes on with the value. The long value repeats "xy", so the page may
             // go on with either letter, depending on where the value was split. Page 0 holds the
             // file's header and is passed over.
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
             // Bytes 18 and 19 of the header are SQLite's write and read versions; 2 in both marks
             // a write-ahead log.
             bytes.replace(18, 2, 2, '\x02');
             return zeroed(bytes, pageOf(bytes, "newer") * pageSize, pageSize);
         },
         "older"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.damage);
        // An empty folder for each case, or a file set aside by the case before would still be
        // there when the next one is checked.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        const std::string damaged = each.apply(sound);
        ASSERT_TRUE(writeFile(file, damaged));
        std::string error;
        auto prefs = Prefs::open(folder.path(), error);
        ASSERT_TRUE(prefs) << error;
        // Exactly one report, naming the file that was set aside.
        EXPECT_THAT(log.takeProblems(), testing::ElementsAre(testing::HasSubstr(file + ".damaged")));
        EXPECT_EQ(Prefs::getString("UserData"), each.player);
        EXPECT_EQ(Prefs::getString("long"), repeated("xy", 5000));
        EXPECT_EQ(Prefs::getFloat("GlobalVolume"), 0.75f);
        EXPECT_EQ(Prefs::getString("GlobalVolume"), "0.75");
        // Each filler is kept where its leaf is intact. A record holds its key and its value one after the other.
        for (int filler = 1; filler <= fillers; ++filler) {
            // The start of the value is part of the search, since the key alone would not do:
            // "filler 1" also begins "filler 10", but "filler 1ab" fits one record.
            const std::size_t page = pageOf(sound, fmt::format("filler {}ab", filler));
            // Compares the filler's page before and after the damage, so the expectation follows
            // from the bytes and no case has to list the rows it loses.
            const bool intact = damaged.compare(page * pageSize, pageSize, sound, page * pageSize, pageSize) == 0;
            EXPECT_EQ(Prefs::getString(fmt::format("filler {}", filler)), intact ? repeated("ab", 100) : "") << filler;
        }
        // Closed before the folder is looked at, so that what is found there is what stays behind
        // after use.
        prefs.reset();
        EXPECT_TRUE(readFile(file + ".damaged") == damaged);
        for (const char* beside : {"-wal", "-shm", ".damaged-wal", ".damaged-shm"})
            EXPECT_FALSE(std::filesystem::exists(file + beside)) << beside;
    }
}

// Asks for the pages that the one row touches and drops those whose first byte marks a leaf, which
// leaves the chain of overflow pages. The key has to be in the save, because the row found is used
// without a check. The indexes count from zero.
std::vector<std::size_t> overflowPagesOf(const DamagedRows& save, const std::string& sound, const std::string& key) {
    const auto row = std::ranges::find_if(save.rows(), [&](const auto& each) { return each.second.first == key; });
    std::vector<std::size_t> pages = pagesOfRows(sound, {*row}, pageSize).at(row->first);
    std::erase_if(pages, [&](std::size_t page) { return sound[page * pageSize] == leafPage; });
    return pages;
}

// No case here may cost a row on an intact page, even when the header names a wrong page size or
// none, or when other bytes look like a page of another size.
TEST(Salvage, ReadsThePagesAtTheSizeTheyWereWrittenAtAndNoOther) {
    const TempFolder folder;
    const std::string file = folder.path() + "/save.db";
    const std::string sound = storeOf(file, overflowingSave());
    const DamagedRows save(sound, pageSize);
    Texts small;
    // Twelve values of 300 bytes cannot share a page of 1024, at most three fit, so the rows
    // spread over at least four leaves.
    for (int row = 1; row <= 12; ++row)
        small.emplace_back(fmt::format("row {}", row), counting(fmt::format("r{}-", row), 300));
    const std::string smallPages = storeOf(file, small, 1024);
    const DamagedRows smallSave(smallPages, 1024);
    ASSERT_GE(leavesOf(smallPages, 1024).size(), 3U);

    const std::vector<std::size_t> levelPages = overflowPagesOf(save, sound, "LevelData");
    ASSERT_EQ(levelPages.size(), 2U);
    const std::size_t userLeaf = sound.find("UserDatau00000") / pageSize;
    const std::vector<std::size_t> leaves = leavesOf(sound);
    // Looks for a leaf that holds the start of neither long row. Wiping it leaves the leaf of
    // "UserData" whole, the row that the cases below count on.
    const auto otherLeaf = std::ranges::find_if(
        leaves, [&](std::size_t page) { return page != userLeaf && page != sound.find("LevelDatav00000") / pageSize; });
    ASSERT_NE(otherLeaf, leaves.end());
    const auto zeroPage = [](std::string bytes, std::size_t page) {
        return zeroed(std::move(bytes), page * pageSize, pageSize);
    };
    // A leaf of 512 bytes in the room that the first page leaves free, whose pointers all name its one cell.
    std::string fake = sound;
    // The first five bytes are the payload's size, 16, the row's number, 1, the header's size, 3,
    // and the two text types. A text of n bytes has type 13 + 2n: 0x1d is 29, eight bytes for the
    // key, and 0x17 is 23, five for the value. 3 + 8 + 5 makes the 16. Read as a page, it would
    // give "UserData" the value "fake!".
    const std::string cell = std::string("\x10\x01\x03\x1d\x17", 5) + "UserDatafake!";
    const std::size_t fakeAt = 512, cellAt = 512 - cell.size();
    // The header of a leaf: its type, no free block, 0xfc = 252 cells, and cell content from
    // 0x01ee = 494, which is cellAt, 512 - 18. Behind these 8 bytes, 252 pointers of two bytes
    // reach exactly to 512.
    fake.replace(fakeAt, 8, std::string("\x0d\x00\x00\x00\xfc\x01\xee\x00", 8));
    for (std::size_t pointer = 0; pointer < 0xfc; ++pointer)
        putBigEndian16(fake, fakeAt + 8 + 2 * pointer, cellAt);
    // Written after the pointers, because it lies over the last nine of them; the other 243 still
    // name it.
    fake.replace(fakeAt + cellAt, cell.size(), cell);

    const struct {
        const char* damage;
        const DamagedRows& save;
        std::string damaged;
        /// A row on an intact leaf that is read wrong, or not at all, at another size.
        std::string keeps;
    } cases[] = {
        {"the page size of a store of 1024-byte pages", smallSave, zeroed(smallPages, 16, 2), "row 1"},
        {"the first overflow page of the vehicle rows, and a leaf", save,
         zeroPage(zeroPage(sound, levelPages.front()), *otherLeaf), "UserData"},
        {"the page size named as 16384, and a leaf", save,
         zeroPage(std::string(sound).replace(16, 2, "\x40\x00", 2), *otherLeaf), "UserData"},
        {"a leaf of another size in the first page", save, fake, "UserData"},
    };
    for (const auto& [damage, of, damaged, keeps] : cases) {
        SCOPED_TRACE(damage);
        // Makes sure that the damage has spared the row the case is about; otherwise the check for
        // faults could pass without having tested it.
        ASSERT_TRUE(of.toKeep(damaged).contains(keeps));
        const std::map<std::string, std::string> read = salvagedTexts(damaged);
        EXPECT_THAT(of.faults(damaged, read), testing::IsEmpty());
    }
}

// Breaks the structure inside the pages instead of wiping them: cell pointers, links between
// overflow pages, and the sizes and types in a record. A row that no longer adds up has to be left
// out, not returned with a wrong value.
TEST(Salvage, ReadsEachCellAndOverflowPageOnceAndARowOnlyWhereItsSizesAddUp) {
    const TempFolder folder;
    const std::string sound = storeOf(folder.path() + "/save.db", overflowingSave());
    const DamagedRows save(sound, pageSize);
    const std::vector<std::size_t> levelPages = overflowPagesOf(save, sound, "LevelData");
    ASSERT_EQ(levelPages.size(), 2U);
    const std::size_t fillerLeaf = sound.find("filler 7f7-") / pageSize;
    // Of a record, the header's size, the key's type and the value's type stand just before the key.
    const auto recordOf = [&](const std::string& keyAndValue) { return sound.find(keyAndValue) - 3; };

    std::string everyPointerToOne = sound;
    // A leaf keeps its number of cells at offset 3 and its cell pointers from offset 8, two bytes
    // apiece, the high byte first. The loop copies pointer 0 over the others.
    const std::size_t cells = bigEndian16(sound, fillerLeaf * pageSize + 3);
    ASSERT_GT(cells, 5U);
    for (std::size_t pointer = 1; pointer < cells; ++pointer)
        putBigEndian16(everyPointerToOne, fillerLeaf * pageSize + 8 + 2 * pointer,
                       bigEndian16(sound, fillerLeaf * pageSize + 8));
    std::string loop = sound;
    // The first overflow page now names itself as the next. The number is written into the lowest
    // of four bytes, which holds only for page numbers up to 255.
    loop.replace(levelPages.front() * pageSize, 4,
                 std::string("\0\0\0", 3) + static_cast<char>(levelPages.front() + 1));
    // What of the vehicle rows' record the leaf holds ends with the number of its first overflow page.
    std::string intoAnother = sound;
    // The search starts at the row's key and could run on into a later page, so the assertion
    // after it checks that the link was found on the leaf itself.
    const std::size_t levelLink =
        sound.find(std::string("\0\0\0", 3) + static_cast<char>(levelPages.front() + 1), sound.find("LevelDatav0"));
    ASSERT_LT(levelLink, (sound.find("LevelDatav0") / pageSize + 1) * pageSize);
    intoAnother[levelLink + 3] = static_cast<char>(overflowPagesOf(save, sound, "UserData").front() + 1);
    std::string headerOfNoSize = sound;
    // The record is 3 bytes of header and 13 of key and value. They become a zero for the header's
    // size and fifteen 0xff, 16 bytes again, so that nothing behind them moves.
    const std::size_t record = recordOf("handNameright");
    headerOfNoSize.replace(record, 3 + 13, 1, '\0').insert(record + 1, 15, '\xff');
    // A cell whose size runs on into its number.
    std::string claimsMore = sound;
    // Two bytes before the record stands the payload's size, then the row's number. With its high
    // bit set, the size takes in the next byte too: for row 5 it would read 127 * 128 + 5 = 16261.
    claimsMore.replace(recordOf("birthDay20261230") - 2, 1, 1, '\xff');

    const struct {
        const char* damage;
        std::string damaged;
        std::string key;
        // Empty where the row has to be missing altogether, which is not the same as a row with an
        // empty text.
        std::optional<std::string> value;
    } cases[] = {
        // Whichever cell it is, it comes back once, with its own value.
        {"every pointer of a leaf names one cell", everyPointerToOne, "", std::nullopt},
        {"a chain of overflow pages that comes back to itself", loop, "LevelData", std::nullopt},
        // The later row reads its chain first, and fails, and takes nothing of the other's.
        {"a chain that runs into another's", intoAnother, "UserData", counting("u", 6000)},
        {"a record whose header does not cover its own size", headerOfNoSize, "handName", std::nullopt},
        {"a value whose type says one byte less", std::string(sound).replace(record + 2, 1, 1, 21), "handName",
         std::nullopt},
        {"a text whose type says a whole number", std::string(sound).replace(recordOf("birthDay2026") + 2, 1, 1, 6),
         "birthDay", std::nullopt},
        {"a cell that claims more than it holds", claimsMore, "birthDay", std::nullopt},
    };
    for (const auto& [damage, damaged, key, value] : cases) {
        SCOPED_TRACE(damage);
        // A replacement that happened to change nothing would make the case pass for no reason.
        ASSERT_NE(damaged, sound);
        const std::map<std::string, std::string> read = salvagedTexts(damaged);
        EXPECT_THAT(save.faults(damaged, read), testing::IsEmpty());
        if (key.empty())
            continue;
        const auto found = read.find(key);
        EXPECT_EQ(found == read.end() ? std::nullopt : std::optional(found->second), value);
    }
}

// The order under test is journal first, repair second: the unfinished commit has to be undone
// before rows are salvaged, or the text "after" could come back.
TEST(Salvage, ADamagedSaveBesideACommitCutShortIsRolledBackAndThenRepaired) {
    LogCapture log;
    const TempFolder folder;
    const std::string file = folder.path() + "/save.db";
    Texts rows = overflowingSave();
    rows.emplace_back("money", "before");
    const std::string before = storeOf(file, rows);
    // The wiped leaf has to be another than the one the commit changes, so that "money" can still
    // be read after the rollback.
    const std::size_t lost = before.find("filler 7f7-") / pageSize, changed = before.find("moneybefore") / pageSize;
    ASSERT_NE(lost, changed);

    // A commit that has written some of its pages when it is cut short, with the journal that undoes them beside it.
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // With a cache of one page, SQLite has to write changed pages into the file before the commit,
    // and the 200000 bytes of the new row bring that about.
    const std::string grow = fmt::format("PRAGMA cache_size = 1; BEGIN; UPDATE prefs SET value = 'after' WHERE key = "
                                         "'money'; INSERT INTO prefs VALUES('more', '{}')",
                                         std::string(200000, 'm'));
    ASSERT_EQ(sqlite3_exec(database, grow.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // Both files are read while the transaction is still open, since the rollback below undoes the
    // file and ends the journal.
    const std::string cutShort = *readFile(file), journal = *readFile(file + "-journal");
    // Shows that pages of the old store were really overwritten, not just new ones added behind
    // them.
    ASSERT_NE(cutShort.substr(0, before.size()), before);
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    writeFile(file, zeroed(cutShort, lost * pageSize, pageSize));
    writeFile(file + "-journal", journal);

    std::string error;
    auto prefs = Prefs::open(folder.path(), error);
    ASSERT_TRUE(prefs) << error;
    EXPECT_THAT(log.takeProblems(), testing::ElementsAre(testing::HasSubstr(file + ".damaged")));
    EXPECT_EQ(Prefs::getString("money"), "before");
    EXPECT_FALSE(Prefs::has("more"));
    EXPECT_FALSE(Prefs::has("filler 7"));
    // The store as it was before the commit, less the wiped leaf, is what the rollback should
    // leave.
    const std::string undone = zeroed(before, lost * pageSize, pageSize);
    const std::map<std::string, std::string> toKeep = DamagedRows(before, pageSize).toKeep(undone);
    EXPECT_GT(toKeep.size(), rows.size() / 2);
    for (const auto& [key, value] : toKeep)
        EXPECT_EQ(Prefs::getString(key), value) << key;
    // What is kept is the file as the commit cut short left it, undone.
    EXPECT_TRUE(readFile(file + ".damaged") == undone);
    for (const char* beside : {"-journal", ".damaged-journal", ".repair", "-wal", "-shm"})
        EXPECT_FALSE(std::filesystem::exists(file + beside)) << beside;
    // A second open without a report shows that the repaired store was written to disk and needs
    // no further repair.
    prefs.reset();
    ASSERT_TRUE(Prefs::open(folder.path(), error)) << error;
    EXPECT_THAT(log.takeProblems(), testing::IsEmpty());
}

TEST(Salvage, RandomBytesCostOnlyTheRowsThatTheyReach) {
    const TempFolder folder;
    const std::string sound = storeOf(folder.path() + "/save.db", overflowingSave());
    const DamagedRows save(sound, pageSize);
    const std::size_t pages = sound.size() / pageSize;
    std::vector<std::size_t> overflow;
    for (const char* key : {"UserData", "LevelData"})
        std::ranges::copy(overflowPagesOf(save, sound, key), std::back_inserter(overflow));
    // The fixed seed repeats the same damages on each run with the same library, so the round
    // named in a failure can be run again.
    std::mt19937 random(27);
    // Gives 0 to end - 1. The end must not be zero, as the subtraction would wrap around.
    const auto below = [&](std::size_t end) { return std::uniform_int_distribution<std::size_t>(0, end - 1)(random); };
    // Stops at the end of the file, so a stretch that begins near it is simply shorter.
    const auto scramble = [&](std::string& bytes, std::size_t from, std::size_t count) {
        for (std::size_t place = from; place < std::min(from + count, bytes.size()); ++place)
            bytes[place] = static_cast<char>(below(256));
    };
    // Random bytes over a whole page, a leaf's pointers, one cell, an overflow page, or any stretch of the file.
    const std::vector<std::size_t> leaves = leavesOf(sound);
    const std::function<void(std::string&)> damages[] = {
        [&](std::string& bytes) { scramble(bytes, below(pages) * pageSize, pageSize); },
        [&](std::string& bytes) {
            // The number of cells is taken from the sound bytes, because an earlier damage of the
            // same round may already have scrambled this leaf's header.
            const std::size_t leaf = leaves[below(leaves.size())] * pageSize;
            scramble(bytes, leaf + 8, 2 * bigEndian16(sound, leaf + 3));
        },
        [&](std::string& bytes) {
            const std::size_t leaf = leaves[below(leaves.size())] * pageSize;
            // Picks one of the leaf's pointers and follows it; the 1 to 16 bytes from there reach
            // the cell's sizes and the start of its record.
            const std::size_t cell = leaf + bigEndian16(sound, leaf + 8 + 2 * below(bigEndian16(sound, leaf + 3)));
            scramble(bytes, cell, 1 + below(16));
        },
        [&](std::string& bytes) { scramble(bytes, overflow[below(overflow.size())] * pageSize, pageSize); },
        [&](std::string& bytes) { scramble(bytes, below(bytes.size()), 1 + below(2 * pageSize)); },
    };
    std::size_t kept = 0, toKeep = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string damaged = sound;
        // One to three damages, which may overlap.
        for (std::size_t times = 1 + below(3); times-- > 0;)
            damages[below(std::size(damages))](damaged);
        const std::map<std::string, std::string> read = salvagedTexts(damaged);
        const std::vector<std::string> faults = save.faults(damaged, read);
        ASSERT_THAT(faults, testing::IsEmpty()) << "round " << round;
        toKeep += save.toKeep(damaged).size();
        kept += read.size();
    }
    // Guards the test itself: if the damages left less than half of the rows to keep, finding no
    // faults would say little. The 4000 has to match the number of rounds.
    EXPECT_GT(toKeep, 4000 * save.rows().size() / 2);
    // More may be read than has to be kept, since a row can survive on a page that was hit
    // elsewhere.
    EXPECT_GE(kept, toKeep);
}

} // namespace
} // namespace scrapline
