#include "tools/endurance/KillTrial.h"

#include "data/GameDataUtils.h"
#include "engine/core/BigInt.h"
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

    void expect(std::int64_t save, Bookkeeping bookkeeping) {
        leaveTimes[save % 2] = bookkeeping.leaveTime;
        days[save % 2] = bookkeeping.day;
    }
    Bookkeeping expected(std::int64_t save) const { return {leaveTimes[save % 2], days[save % 2]}; }
};

/// Every fourth time away is long enough to pay offline income and, now and then, to start a new day.
constexpr double shortAway = 30, longAway = 9 * 3600;

Bookkeeping bookkeepingOf(std::string_view leaveTime, std::string_view day) {
    return {BigInt::parse(leaveTime).value_or(BigInt()).toLong(), BigInt::parse(day).value_or(BigInt()).toLong()};
}

/// What the game is about to save: the leave time is the moment of the pause, the day the one it last began.
Bookkeeping aboutToSave() {
    return bookkeepingOf(std::to_string(GameController::NowTimeIndex()), Prefs::getString("CurrentDay"));
}

/// What the disk holds, read without starting the game.
Bookkeeping saved(const std::string& dataFolder) {
    std::string error;
    const std::unique_ptr<Prefs> store = Prefs::open(dataFolder, error);
    if (!store)
        throw std::runtime_error(error);
    return bookkeepingOf(Prefs::getString("GatherImdex"), Prefs::getString("CurrentDay"));
}

/// Puts the save's number into something under each of four keys.
void mark(std::int64_t number) {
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

void runAndKill(const Playtest::Options& options, Progress& progress, RandomSource& random) {
    const std::int64_t before = progress.finished;
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0)
        saveUntilKilled(options, progress);

    // Most kills wait for the saving to begin; the rest strike during the start.
    int status = 0;
    bool ended = false;
    if (random.range(0, 5) != 0) {
        while (progress.finished == before && !(ended = waitpid(child, &status, WNOHANG) == child))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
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
    const std::shared_ptr<Progress> progress(new (shared) Progress{.begun = 1, .finished = 1},
                                             [](Progress* p) { munmap(p, sizeof *p); });

    Playtest::Options options;
    options.dataFolder = dataFolder;
    options.clock = storeGame(options, [] { mark(1); });
    progress->expect(1, saved(dataFolder));
    RandomSource random(seed);
    KillReport report;
    for (int round = 1; round <= kills; ++round) {
        runAndKill(options, *progress, random);

        const Bookkeeping bookkeeping = saved(dataFolder);
        const int problems = Log::problemCount();
        const Playtest game(options);
        const std::array<std::int64_t, 4> found = marks();
        const bool whole = std::ranges::count(found, found[0]) == std::ssize(found) && Log::problemCount() == problems;
        if (!whole || (found[0] != progress->finished && found[0] != progress->begun))
            throw std::runtime_error(
                fmt::format("after kill {} the store holds parts of saves {}; the last finished was {}", round,
                            fmt::join(found, ", "), progress->finished.load()));
        if (const Bookkeeping expected = progress->expected(found[0]); bookkeeping != expected)
            throw std::runtime_error(fmt::format(
                "after kill {} the store holds save {} with the leave time {} and the day {}, not {} and {}", round,
                found[0], bookkeeping.leaveTime, bookkeeping.day, expected.leaveTime, expected.day));
        if (progress->begun != progress->finished) {
            ++report.inMidSave;
            report.midSaveFinished += found[0] == progress->begun;
        }
        report.saves = progress->begun = progress->finished = found[0];
    }
    return report;
}

} // namespace scrapline
