/*
 * Runs up to three trials against the game, one after another: random play over a range of seeds,
 * a kill trial, and a soak at full load. Each is switched on by a count above zero, so with none
 * given only the folder is checked. Each trial has its own place below that folder, so none starts
 * from another's save. A fault in random play is thrown and not caught here, so it also ends the
 * trials that would follow.
 */
#include "app/CommandLine.h"
#include "tools/endurance/KillTrial.h"
#include "tools/endurance/RandomPlayer.h"
#include "tools/playtest/ProcessMemory.h"
#include "tools/playtest/Shortcuts.h"

#include <fmt/format.h>

namespace scrapline {
namespace {

constexpr std::string_view program = "endurance";

void playAtRandom(const std::string& folder, std::uint64_t firstSeed, int seeds, std::int64_t framesEach) {
    std::int64_t total = 0;
    // A first seed of 5 with 3 seeds plays 5, 6 and 7.
    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        fmt::print("seed {}: ", seed);
        // The line is still open: without the flush, a crash in play could hide which seed was
        // running.
        std::fflush(stdout);
        RandomPlayer player(fmt::format("{}/random{}", folder, seed), seed);
        player.play(framesEach);
        total += player.framesPlayed();
        fmt::print("{} frames; saw {}\n", player.framesPlayed(), fmt::join(player.panelsSeen(), " "));
    }
    // Reached only when no seed threw.
    fmt::print("random play: {} frames over {} seeds without a fault\n", total, seeds);
}

void soak(const std::string& folder, int minutes) {
    constexpr int minutesPerRow = 10;
    const std::unique_ptr<Playtest> game = startAtFullLoad({.dataFolder = folder + "/soak"});
    fmt::print("minutes  resident MB  heap MB  most scheduled  sold  fallen  errors\n");
    // Only whole rows are run: 25 minutes give rows at 10 and 20, and fewer than 10 give the
    // heading alone.
    for (int minute = minutesPerRow; minute <= minutes; minute += minutesPerRow) {
        // Declared outside the sampling loop because the row prints its last sample, beside the
        // highest scheduled count of its 600 samples.
        Json state;
        int mostScheduled = 0;
        for (int second = 0; second < minutesPerRow * 60; ++second) {
            game->wait(1);
            state = game->state();
            mostScheduled = std::max(mostScheduled, state.getInt("scheduled"));
        }
        fmt::print("{:7} {:12.2f} {:8.2f} {:15} {:>5} {:7} {:7}\n", minute, residentMegabytes(), heapMegabytes(),
                   mostScheduled, state.getLong("sold"), state.getLong("fallen"), state.getInt("errors"));
        std::fflush(stdout);
    }
}

int run(std::span<char*> arguments) {
    std::string folder;
    std::uint64_t seed = 1;
    int seeds = 1;
    std::int64_t frames = 0;
    int kills = 0;
    int minutes = 0;
    const std::vector<CommandOption> options{
        dataFolderOption(folder, "a folder for the saves, which must not exist yet (required)"),
        numberOption("--frames", "play at random for this many frames a seed", frames),
        numberOption("--seeds", "how many seeds (default 1)", seeds),
        numberOption("--seed", "the first seed (default 1)", seed),
        numberOption("--kills", "kill a saving game this many times", kills),
        numberOption("--minutes", "run at full load for this many simulated minutes", minutes),
    };
    return runTool(program, "Tries to break the game.", options, arguments, [&] {
        requireNewFolder(folder);
        if (frames > 0)
            playAtRandom(folder, seed, seeds, frames);
        if (kills > 0) {
            // Takes the first seed only; the number of seeds has no effect here.
            const KillReport report = runKillTrial(folder + "/kills", kills, seed);
            fmt::print(
                "{} kills over {} saves, {} in mid-save ({} of those saves got through), {} after a pause while "
                "loading on a new day ({} found that day begun): every start found a whole save with its own leave "
                "time and day\n",
                kills, report.saves, report.inMidSave, report.midSaveFinished, report.pausedWhileLoading,
                report.dayBegunWhileLoading);
        }
        if (minutes > 0)
            soak(folder, minutes);
        return EXIT_SUCCESS;
    });
}

} // namespace
} // namespace scrapline

int main(int argc, char** argv) {
    return scrapline::run({argv, argv + argc});
}
