#include "tools/endurance/KillTrial.h"

#include "data/GameDataUtils.h"
#include "engine/core/BigInt.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "simulation/GameController.h"
#include "tools/playtest/Shortcuts.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

namespace scrapline {
namespace {

/// What a save holds besides the player's state, which must belong to the same moment as that state.
struct Bookkeeping {
    std::int64_t leaveTime = 0;
    std::int64_t day = 0;
    bool operator==(const Bookkeeping&) const = default;
};

/// What the child has got to, in memory that both processes see. The bookkeeping of save N is at N % 2, which keeps
/// both the one under way and the last finished.
struct Progress {
    std::atomic<std::int64_t> begun, finished;
    std::array<std::atomic<std::int64_t>, 2> leaveTimes, days;
    /// A child that only loads has come to its pause.
    std::atomic<bool> pausing;

    void expect(std::int64_t save, Bookkeeping bookkeeping) {
        leaveTimes[save % 2] = bookkeeping.leaveTime;
        days[save % 2] = bookkeeping.day;
    }
    Bookkeeping expected(std::int64_t save) const { return {leaveTimes[save % 2], days[save % 2]}; }
};

/// Every fourth time away is long enough to pay offline income and, now and then, to start a new day.
constexpr double shortAway = 30, longAway = 9 * 3600;

std::int64_t numberOf(std::string_view text) {
    return BigInt::parse(text).value_or(BigInt()).toLong();
}

Bookkeeping bookkeepingOf(std::string_view leaveTime, std::string_view day) {
    return {numberOf(leaveTime), numberOf(day)};
}

/// The local day, as the game stores it.
std::int64_t dayOf(DateTime time) {
    const CivilTime day = time.local();
    return (day.year * 100 + day.month) * 100 + day.day;
}

/// What the game is about to save: the leave time is the moment of the pause, the day the one it last began.
Bookkeeping aboutToSave() {
    return bookkeepingOf(std::to_string(GameController::NowTimeIndex()), Prefs::getString("CurrentDay"));
}

/// What the disk holds, read without starting the game.
struct OnDisk {
    Bookkeeping bookkeeping;
    /// A counter of the day, which holds the save's number until a new day resets it.
    std::int64_t carTaps = -1;
};

OnDisk saved(const std::string& dataFolder) {
    std::string error;
    const std::unique_ptr<Prefs> store = Prefs::open(dataFolder, error);
    if (!store)
        throw std::runtime_error(error);
    const std::optional<Json> player = Json::parse(Prefs::getString("UserData"));
    return {bookkeepingOf(Prefs::getString("GatherImdex"), Prefs::getString("CurrentDay")),
            player ? player->getLong("TapCarCount") : -1};
}

/// Puts the save's number into something under each of four keys, and into the day's car taps.
void mark(std::int64_t number) {
    GameDataUtils::TapCarCount = static_cast<int>(number);
    GameDataUtils::_collectMoney = number;
    GameDataUtils::_ballOptionData.back()._mlebelBtntext = GameDataUtils::_currentBallDatas.back().CostBase = number;
    GameDataUtils::_PartsOptionData.front()._mlebelBtntext = GameDataUtils::_currentPartDatas.front().CostBase = number;
    GameDataUtils::_AllBuffsList[BuffSlot::Permanent].duration = number;
}

std::array<std::int64_t, 4> marks() {
    return {GameDataUtils::_collectMoney.toLong(), GameDataUtils::_currentBallDatas.back().CostBase.toLong(),
            GameDataUtils::_currentPartDatas.front().CostBase.toLong(),
            GameDataUtils::_AllBuffsList[BuffSlot::Permanent].duration};
}

/// On a new day of the first week the loading scene begins the day, and the pause commits the store before the game
/// has saved anything.
[[noreturn]] void pauseWhileLoadingUntilKilled(const Playtest::Options& options, Progress& progress,
                                               int framesBeforePause) noexcept {
    Playtest game(options);
    game.frames(framesBeforePause);
    if (!game.panel().empty())
        _exit(EXIT_FAILURE);
    progress.pausing = true;
    game.away(0);
    while (true)
        game.frames(1);
}

[[noreturn]] void saveUntilKilled(const Playtest::Options& options, Progress& progress) noexcept {
    Playtest game(options);
    game.waitForMainScreen();
    while (true) {
        const std::int64_t save = ++progress.begun;
        mark(save);
        progress.expect(save, aboutToSave());
        // The return after the pause writes a new leave time, and perhaps a new day, which the next save must take.
        game.away(save % 4 == 0 ? longAway : shortAway);
        ++progress.finished;
        game.frames(5);
    }
}

/// The frames before a child that only loads pauses; the loading takes longer.
constexpr int longestPauseWhileLoading = 20;

/// With `framesBeforePause`, the child pauses while it loads and is killed after the pause; else it saves over and
/// over, and most kills wait for its saving to begin while the rest strike during the start.
void runAndKill(const Playtest::Options& options, Progress& progress, RandomSource& random,
                std::optional<int> framesBeforePause) {
    const std::int64_t before = progress.finished;
    progress.pausing = false;
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        if (framesBeforePause)
            pauseWhileLoadingUntilKilled(options, progress, *framesBeforePause);
        saveUntilKilled(options, progress);
    }

    int status = 0;
    bool ended = false;
    const auto waitFor = [&](const auto& reached) {
        while (!reached() && !(ended = waitpid(child, &status, WNOHANG) == child))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    if (framesBeforePause)
        waitFor([&] { return progress.pausing.load(); });
    else if (random.range(0, 5) != 0)
        waitFor([&] { return progress.finished != before; });
    if (!ended) {
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 60000)));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the game ended before it was killed");
}

} // namespace

KillReport runKillTrial(const std::string& dataFolder, int kills, std::uint64_t seed) {
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::runtime_error("cannot share memory with a process");
    const std::shared_ptr<Progress> progress(new (shared) Progress{.begun = 1, .finished = 1, .pausing = false},
                                             [](Progress* p) { munmap(p, sizeof *p); });

    Playtest::Options options;
    options.dataFolder = dataFolder;
    options.clock = storeGame(options, [] { mark(1); });
    progress->expect(1, saved(dataFolder).bookkeeping);
    RandomSource random(seed);
    KillReport report{.saves = 1};
    // The days that a pause while loading may have begun since the save found last; each resets the day's counters.
    std::set<std::int64_t> daysBegunWhileLoading;
    for (int round = 1; round <= kills; ++round) {
        Playtest::Options started = options;
        std::optional<int> framesBeforePause;
        if (random.range(0, 4) == 0) {
            constexpr std::int64_t day = 86400 * 1000LL;
            started.clock.milliseconds += random.range(1, 7) * day;
            framesBeforePause = random.range(0, longestPauseWhileLoading);
            daysBegunWhileLoading.insert(dayOf(started.clock));
            ++report.pausedWhileLoading;
        }
        runAndKill(started, *progress, random, framesBeforePause);

        const auto [bookkeeping, carTaps] = saved(dataFolder);
        const int problems = Log::problemCount();
        const Playtest game(options);
        const std::array<std::int64_t, 4> found = marks();
        const bool whole = std::ranges::count(found, found[0]) == std::ssize(found) && Log::problemCount() == problems;
        if (!whole || (found[0] != progress->finished && found[0] != progress->begun))
            throw std::runtime_error(
                fmt::format("after kill {} the store holds parts of saves {}; the last finished was {}", round,
                            fmt::join(found, ", "), progress->finished.load()));
        if (found[0] != report.saves)
            daysBegunWhileLoading.clear();
        const Bookkeeping expected = progress->expected(found[0]);
        const bool begunWhileLoading = bookkeeping.leaveTime == expected.leaveTime &&
                                       daysBegunWhileLoading.contains(bookkeeping.day) && carTaps == 0;
        if ((bookkeeping != expected || carTaps != found[0]) && !begunWhileLoading)
            throw std::runtime_error(
                fmt::format("after kill {} the store holds save {} with the leave time {}, the day {} "
                            "and {} car taps, not {}, {} and {}",
                            round, found[0], bookkeeping.leaveTime, bookkeeping.day, carTaps, expected.leaveTime,
                            expected.day, found[0]));
        report.dayBegunWhileLoading += framesBeforePause && bookkeeping.day != expected.day;
        if (progress->begun != progress->finished) {
            ++report.inMidSave;
            report.midSaveFinished += found[0] == progress->begun;
        }
        report.saves = progress->begun = progress->finished = found[0];
    }
    return report;
}

} // namespace scrapline
