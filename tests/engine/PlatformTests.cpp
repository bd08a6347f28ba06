/*
 * Checks the parts of the engine that deal with the system: big integers, the clock, device
 * settings, text wrapping for messages and the SQLite-backed preference store. The first groups
 * are tables of inputs and exact results. The store's tests share the Store fixture, which opens a
 * store in a temporary folder and reopens it to see what reached the disk. Failing disks are
 * imitated with a file size limit, a replaced link() and a forked child that is killed while it
 * writes. Limits, signal handlers and the link switch belong to the whole process, so a test that
 * changes them puts them back.
 */
#include "engine/core/BigInt.h"
#include "engine/core/Resources.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Window.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <limits>

namespace scrapline {
namespace {

/// While it is set, the file system gives no file a second name, as some do not.
bool withoutLinks = false;

} // namespace
} // namespace scrapline

// Stands in for the system's own for the whole program.
extern "C" int link(const char* from, const char* to) noexcept {
    if (scrapline::withoutLinks) {
        // The error that link() gives on a file system without hard links.
        errno = EPERM;
        return -1;
    }
    // Does what link() does, by another system call; calling link() here would come back to this
    // function.
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(BigInt, ReadsOnlyDecimalTexts) {
    const std::string huge = "-123456789012345678901234567890123456789";
    EXPECT_EQ(BigInt::parse(huge)->toString(), huge);
    // A leading zero does not make the number octal.
    EXPECT_EQ(BigInt::parse("+010"), BigInt(10));
    for (const char* text : {"", "-", "1 2", " 1", "0x10", "1e3", "1.0", "--1"})
        EXPECT_FALSE(BigInt::parse(text)) << text;
}

TEST(BigInt, CutsTowardZeroAndSaturates) {
    // Flooring would give -4 here, and a remainder of 1 below.
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_EQ(BigInt(-7) % 2, -1);
    EXPECT_EQ(BigInt::truncate(-2.9), -2);
    // Infinity has no whole part to keep, so it gives 0 and not a saturated value.
    EXPECT_EQ(BigInt::truncate(std::numeric_limits<double>::infinity()), 0);
    // Beyond a double's range, which ends near 1.8e308, as well as beyond 64 bits; both
    // conversions below stop at the nearest limit.
    const BigInt huge = BigInt::pow(10, 400);
    EXPECT_EQ((huge * huge + 1) % huge, 1);
    EXPECT_LT(-huge, -1);
    EXPECT_EQ(huge.toLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ((-huge).toDouble(), std::numeric_limits<double>::lowest());

    LogCapture log;
    // Dividing by zero gives 0 and one report, and the program goes on.
    EXPECT_EQ(huge / 0, 0);
    EXPECT_THAT(log.takeProblems(), SizeIs(1));
}

TEST(Clock, FollowsTheTimeZoneAndRefusesDaysThatDoNotExist) {
    const char* zone = getenv("TZ");
    // Copied, since setenv may invalidate the pointer that getenv returned.
    const std::string previous = zone ? zone : "";
    // POSIX writes the offset with its sign reversed, so CET-1 is an hour ahead of UTC. Summer
    // time runs from the last Sunday in March to the last in October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Half past midnight in winter is 23:30 UTC on the day before, and here of the year before. In
    // July the offset is two hours, which carries the next example over midnight the other way.
    EXPECT_EQ(DateTime::parseLocal("2026-01-01T00:30:00")->utc(), (CivilTime{2025, 12, 31, 23, 30, 0}));
    EXPECT_EQ(DateTime::fromUtc({2026, 7, 1, 22, 30, 0}).local(), (CivilTime{2026, 7, 2, 0, 30, 0}));
    // A variable that was not set is removed again, as an empty TZ would not mean the same.
    zone ? setenv("TZ", previous.c_str(), 1) : unsetenv("TZ");

    // One second before 1970: division that cuts toward zero would get the day wrong.
    EXPECT_EQ(DateTime{-1}.utc(), (CivilTime{1969, 12, 31, 23, 59, 59}));
    EXPECT_TRUE(DateTime::parseLocal("2028-02-29T23:59:59"));
    for (const char* text :
         {"2026-02-29T09:00:00", "2026-03-02T24:00:00", "2026-03-02", "2026-03-02 09:00:00", "20x6-03-02T09:00:00"})
        EXPECT_FALSE(DateTime::parseLocal(text)) << text;
}

TEST(Device, ReadsItsLanguageFromTheLocale) {
    using enum SystemLanguage;
    // "kok" begins like Korean's "ko" but is another language, so the whole code before the
    // underscore counts. For Chinese the region matters as well.
    for (const auto& [locale, language] : {std::pair{"de_DE.UTF-8", German},
                                           {"nl", Dutch},
                                           {"zh_TW.UTF-8", ChineseTraditional},
                                           {"zh", Chinese},
                                           {"kok_IN", Other},
                                           {"C", Other},
                                           {"", Other}}) {
        // Device::language() is static and answers from the Device that is alive, so this one has
        // to exist during the check.
        const Device device({.locale = locale});
        EXPECT_EQ(Device::language(), language) << locale;
    }
}

TEST(Device, OpensOnlyWebAddresses) {
    LogCapture log;
    std::vector<std::string> opened;
    const Device device({.addressOpener = [&](const std::string& address) { opened.push_back(address); }});
    // One address gets through, with its & and $ unchanged. The empty one is merely noted, and the
    // other three are reported, among them one that begins with http but holds a line break.
    for (const char* address : {"", "file:///etc/passwd", "--help", "http://a\n--b", "https://example.org/?a=1&b=$c"})
        Device::openAddress(address);
    EXPECT_THAT(opened, ElementsAre("https://example.org/?a=1&b=$c"));
    EXPECT_THAT(log.takeProblems(), SizeIs(3));
    EXPECT_THAT(log.takeNotes(), ElementsAre(HasSubstr("no address")));
}

TEST(WrapText, BreaksAfterSpacesThenAfterSlashesThenAnywhereCountingColumns) {
    // Spaces stay at the end of the line they close and count toward its width: "the quick " fills
    // exactly 10 columns. Line breaks already in the text start the count afresh.
    const struct {
        const char* text;
        std::size_t width;
        const char* wrapped;
    } cases[] = {
        {"cannot start", 72, "cannot start"},
        {"the quick brown fox jumps", 10, "the quick \nbrown fox \njumps"},
        // A path moves whole to the next line where it fits there, and is broken after a '/' where it does not.
        {"open /srv/save now", 12, "open \n/srv/save \nnow"},
        {"cannot use /home/player/games/scrapline/save", 20, "cannot use /home/\nplayer/games/\nscrapline/save"},
        {"see 0123456789", 6, "see \n012345\n6789"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"one two\nsix", 4, "one \ntwo\nsix"},
        // Characters, not bytes, and never half of one.
        {"Größe Größe", 6, "Größe \nGröße"},
        {"ääääää", 4, "ääää\nää"},
        // A wide character fills two columns, and one wider than a line has a line to itself.
        {"データのフォルダ", 6, "データ\nのフォ\nルダ"},
        {"ab日本 語", 5, "ab日\n本 語"},
        {"日\u0301本", 1, "日\u0301\n本"},
        // A mark fills none and stays with its character.
        {"Gro\u0308\u00DFe\u0301", 4, "Gro\u0308\u00DF\ne\u0301"},
        // A byte that is no part of a character is one of its own, wherever it is.
        {"\x80\x80\x80", 72, "\x80\x80\x80"},
        {"\x80\x80\x80", 2, "\x80\x80\n\x80"},
        {"ab\n\xBFxy \xE8\xBB", 4, "ab\n\xBFxy \n\xE8\xBB"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(wrapText(each.text, each.width), each.wrapped) << each.text << " in " << each.width;
}

TEST(WrapText, KeepsEveryCharacterOfALongRefusalWithinTheWidth) {
    // With 90 letters in a row, no width tried here fits the name on a line, so it has to be
    // broken inside: 72 letters, then 18.
    const std::string text = "cannot make the data folder /tmp/tmp.Qx81/file/" + std::string(90, 'a') +
                             "/a-folder-with-a-long-name/below: Not a directory";
    const std::string wide = "cannot make the data folder /tmp/tmp.Qx81/file/" + std::string(40, 'a') +
                             "/セーブデータのフォルダ/ゲームのデータを保存するフォルダの名前がとても長い/below";
    // Neither text has a line break of its own, so leaving out the breaks must give back the text
    // exactly.
    for (const std::string& each : {text, wide})
        for (const std::size_t width : {1, 7, 30, 72}) {
            const std::string wrapped = wrapText(each, width);
            std::string joined;
            // The last line has no break after it. There `end` is the size, `begin` becomes one
            // more, and the loop stops.
            for (std::size_t begin = 0; begin <= wrapped.size();) {
                const std::size_t end = std::min(wrapped.find('\n', begin), wrapped.size());
                const std::string_view line = std::string_view(wrapped).substr(begin, end - begin);
                // A single character may be wider than the line, such as a two-column one at width
                // 1.
                EXPECT_TRUE(utf8::columns(line) <= width || utf8::decode(line).size() == 1) << wrapped;
                joined += line;
                begin = end + 1;
            }
            EXPECT_EQ(joined, each);
        }
    EXPECT_EQ(wrapText(text, 72), "cannot make the data folder /tmp/tmp.Qx81/file/\n" + std::string(72, 'a') + "\n" +
                                      std::string(18, 'a') + "/a-folder-with-a-long-name/below: Not a directory");
}

// Gives each test an open store in its own folder. A test that causes problems in the log has to
// take them, or TearDown fails it. `prefs` is declared last and so destroyed first, while the
// folder and the log still exist.
class Store : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(reopen()); }
    void TearDown() override { EXPECT_THAT(log.takeProblems(), IsEmpty()); }

    /// For ASSERT_TRUE, so that a store that cannot open ends the test there.
    [[nodiscard]] testing::AssertionResult reopen() {
        // The old store must go first, since a folder that is already open is refused. Values not
        // committed are lost with it, which the tests use to see what is on the disk.
        prefs.reset();
        prefs = Prefs::open(folder.path(), error);
        if (prefs)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the store did not open: " << error;
    }

    /// Lets no file grow beyond `bytes`, and returns the limit that held before.
    static rlim_t limitFileSize(rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Changes the soft limit alone; the hard one stays, so the old value can be set again. A
        // write beyond the limit raises SIGXFSZ, which kills the process unless it is ignored, and
        // then the write fails.
        const rlim_t previous = std::exchange(limit.rlim_cur, bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
        return previous;
    }

    LogCapture log;
    TempFolder folder;
    // Needs `folder`, so it has to stay declared after it.
    const std::string file = folder.path() + "/save.db";
    std::string error;
    std::unique_ptr<Prefs> prefs;
};

TEST_F(Store, AStoreThatCannotOpenEndsTheTestThere) {
    prefs.reset();
    std::filesystem::remove_all(folder.path());
    writeFile(folder.path(), "a file where the folder was");
    testing::TestPartResultArray failures;
    bool wentOn = false;
    {
        // Catches the failure that is meant to happen, so that it does not count against this
        // test. The checks stand outside its scope, where failures count again.
        const testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // ASSERT_TRUE returns from the function around it, here the lambda, so `wentOn` shows
        // whether it stopped there.
        [&] {
            ASSERT_TRUE(reopen());
            wentOn = true;
        }();
    }
    EXPECT_FALSE(wentOn);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.GetTestPartResult(0).fatally_failed());
    EXPECT_THAT(failures.GetTestPartResult(0).message(), HasSubstr("did not open: cannot make the data folder"));
}

TEST_F(Store, KeepsExactlyWhatWasCommitted) {
    // The key would break a statement put together as text. The value holds a NUL and a byte that
    // is not UTF-8, so its length is given: 3 + 1 + 1 + 3 bytes.
    const std::string key = "'); DROP TABLE prefs; --", text("007\0\xff€", 8);
    Prefs::setString(key, text);
    Prefs::setString("digits", "007");
    Prefs::setFloat("volume", 0.1f);
    ASSERT_TRUE(prefs->commit());
    // Set after the commit: readable at once, but gone after reopening.
    Prefs::setString("late", "seen at once");
    EXPECT_TRUE(Prefs::has("late"));

    ASSERT_TRUE(reopen());
    EXPECT_EQ(Prefs::getString(key), text);
    EXPECT_EQ(Prefs::getString("digits"), "007");
    EXPECT_EQ(Prefs::getFloat("volume"), 0.1f);
    // A text that looks like a number is still no float, so the default comes back and not 7.
    EXPECT_EQ(Prefs::getFloat("digits", 1), 1);
    EXPECT_FALSE(Prefs::has("late"));
}

TEST_F(Store, RefusesASecondCopyAndAFolderItCannotMake) {
    EXPECT_FALSE(Prefs::open(folder.path(), error));
    EXPECT_THAT(error, HasSubstr("already running"));
    // A path below a regular file, where no folder can be made.
    EXPECT_FALSE(Prefs::open(file + "/below", error));
    EXPECT_THAT(error, HasSubstr("cannot make the data folder"));

    // Neither refusal may harm the store that is already open.
    Prefs::setString("first", "goes on");
    EXPECT_TRUE(prefs->commit());
    ASSERT_TRUE(reopen());
    EXPECT_EQ(Prefs::getString("first"), "goes on");
}

TEST_F(Store, SetsAsideEveryFileThatIsNoSoundDatabase) {
    Prefs::setString("long", std::string(50000, 'x'));
    prefs->commit();
    // The value of 50,000 characters makes the file longer than this, so the cut loses pages that
    // the database counts on.
    const std::string cutShort = readFile(file)->substr(0, 20000);

    // The second round finds the first one's ".damaged" in place and must choose another name, not
    // overwrite it.
    for (const auto& [content, keptAs] :
         {std::pair<std::string, std::string>{"a letter to a friend, and no database", ".damaged"},
          {cutShort, ".damaged-2"}}) {
        prefs.reset();
        writeFile(file, content);
        ASSERT_TRUE(reopen());
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(file + keptAs)));
        EXPECT_EQ(readFile(file + keptAs), content);
        Prefs::setString("new", "store");
        EXPECT_TRUE(prefs->commit());
    }
}

TEST_F(Store, AFileThatSQLiteWillOnlyReadIsRepairedLikeAnyDamagedOne) {
    Prefs::setString("kept", "readable");
    prefs->commit();
    const std::string sound = *readFile(file);
    // The version of the format that writes the file, where SQLite looks before it writes.
    for (const auto& [version, keptAs] : {std::pair{'\x03', ".damaged"}, {'\xff', ".damaged-2"}}) {
        SCOPED_TRACE(static_cast<int>(version));
        std::string newer = sound;
        // Byte 18 of the header is the write version. SQLite knows 1 and 2 and treats a file with
        // a higher one as read-only. The read version in the next byte is untouched, so the rows
        // can still be recovered.
        newer[18] = version;
        prefs.reset();
        writeFile(file, newer);
        ASSERT_TRUE(reopen());
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(file + keptAs)));
        // Compared inside EXPECT_TRUE, so a failure does not print the whole binary file.
        EXPECT_TRUE(readFile(file + keptAs) == newer);
        EXPECT_EQ(Prefs::getString("kept"), "readable");
        Prefs::setString("later", "saved");
        EXPECT_TRUE(prefs->commit());
        ASSERT_TRUE(reopen());
        EXPECT_EQ(Prefs::getString("later"), "saved");
        Prefs::setString("later", "");
        ASSERT_TRUE(prefs->commit());
    }
}

TEST_F(Store, ACopyOfADamagedFileThatTheDiskCannotHoldLeavesNothingOpen) {
    Prefs::setString("long", std::string(50000, 'x'));
    prefs->commit();
    const std::string cutShort = readFile(file)->substr(0, 20000);
    prefs.reset();
    writeFile(file, cutShort);
    // Counts the descriptors of this process. The one that lists the folder is included both
    // times, so it does not affect the comparison.
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };

    // Without links the damaged file can be set aside only by copying it, and under the limit of
    // 4096 bytes a copy of 20,000 fails midway.
    withoutLinks = true;
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t unlimited = limitFileSize(4096);
    // The store opens all the same; what cannot happen yet is the replacement, which each commit
    // tries again.
    ASSERT_TRUE(reopen());
    const auto before = openFiles();
    int successes = 0;
    for (int pause = 0; pause < 5; ++pause)
        successes += prefs->commit();
    const auto after = openFiles();
    limitFileSize(unlimited);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(successes, 0);
    EXPECT_EQ(after, before);
    // One report for all five failed commits.
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("cannot be replaced yet")));
    EXPECT_FALSE(readFile(file + ".damaged")) << "a copy cut short is kept";
    // With the limit gone the next commit succeeds, still by copying, as links stay switched off
    // until after it.
    EXPECT_TRUE(prefs->commit());
    withoutLinks = false;
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(file + ".damaged")));
    EXPECT_TRUE(readFile(file + ".damaged") == cutShort);
}

TEST_F(Store, WhatIsReadOfADamagedFileIsOnTheDiskAtOnce) {
    Prefs::setString("kept", "readable");
    prefs->commit();
    // The file's pages are the schema, the rows and the index of the keys; the index is made unreadable.
    std::string damaged = *readFile(file);
    constexpr std::size_t pageSize = 4096;
    ASSERT_EQ(damaged.size(), 3 * pageSize);
    // Overwrites the third page, the index, and leaves the rows in the second intact, so they can
    // be read without it.
    damaged.replace(2 * pageSize, pageSize, pageSize, '\xff');
    prefs.reset();
    writeFile(file, damaged);
    ASSERT_TRUE(reopen());
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(file + ".damaged")));
    ASSERT_EQ(Prefs::getString("kept"), "readable");

    // Killed before anything else is saved.
    ASSERT_TRUE(reopen());
    // Nothing was committed since the repair, so the value is here only if the repair itself wrote
    // it to the disk.
    EXPECT_EQ(Prefs::getString("kept"), "readable");
    EXPECT_THAT(log.takeProblems(), IsEmpty());
}

TEST_F(Store, AFullDiskIsReportedOnceAndTriedAgain) {
    Prefs::setString("money", "1");
    prefs->commit();
    const std::optional<std::string> good = readFile(file);

    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // 65,536 bytes: room for the small store as it is, but not for the 200,000 characters below.
    const rlim_t unlimited = limitFileSize(64 << 10);
    Prefs::setString("money", "2");
    Prefs::setString("rows", std::string(200000, 'x'));
    int successes = 0;
    for (int frame = 0; frame < 10; ++frame)
        successes += prefs->commit();
    limitFileSize(unlimited);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(successes, 0);
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("cannot save")));
    // The small change to "money" was in the same commit as the large one, so it must not have
    // reached the file either.
    EXPECT_TRUE(readFile(file) == good);
    // The failed commits kept the changes, so this one saves them without their being set again.
    EXPECT_TRUE(prefs->commit());
    ASSERT_TRUE(reopen());
    EXPECT_EQ(Prefs::getString("money"), "2");
    EXPECT_EQ(Prefs::getString("rows").size(), 200000);
}

TEST_F(Store, AProcessKilledInMidCommitLeavesAllOrNone) {
    const auto writeAll = [&](char letter, std::size_t length) {
        for (const char* key : {"a", "b", "c", "d"})
            Prefs::setString(key, std::string(length, letter));
        prefs->commit();
    };
    writeAll('o', 10000);

    // The write that crosses the size limit brings the kill, so each round dies further into the same commit: in the
    // journal, then among the database's own pages, until one gets through.
    int kills = 0;
    // Goes on while the old values are there. Each round lets the child's files grow by three more
    // pages of 4096 bytes.
    for (rlim_t limit = 4096; Prefs::getString("a").front() == 'o'; limit += 12288) {
        // Closed before the fork, because the child opens the store itself and an SQLite
        // connection must not be carried across a fork.
        prefs.reset();
        const pid_t child = fork();
        if (child == 0) {
            // A failure here would be the child's alone, and it would go on to run the rest of the tests.
            if (!reopen())
                _exit(1);
            // SIGKILL ends the child at that very write, with no destructor or rollback run, and
            // tells the parent that it died as planned.
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            limitFileSize(limit);
            writeAll('n', 40000);
            // Leaves without running the parent's exit handlers and destructors in the child.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "the child failed at " << limit;
        kills += killed;
        ASSERT_TRUE(reopen());
        // After a kill all four keys must have the old value, and after a normal exit all four the
        // new one; a mixture would be half a commit.
        for (const char* key : {"a", "b", "c", "d"})
            ASSERT_TRUE(Prefs::getString(key) == (killed ? std::string(10000, 'o') : std::string(40000, 'n'))) << limit;
    }
    // Makes sure that the commit was interrupted at many different places and did not get through
    // after a few rounds.
    EXPECT_GT(kills, 10);
}

} // namespace
} // namespace scrapline
