/*
 * Plays up to two separate games from new saves, one long sitting and then a run of daily visits,
 * and prints how their pace compares with the goals. Both report to one `Verdict`, and a single
 * miss there makes the program exit with a failure. The options are parsed into local variables
 * first; the function given to `runTool` then reads them, and each game gets a folder of its own.
 */
#include "app/CommandLine.h"
#include "data/GameDataUtils.h"
#include "tools/pacing/Goals.h"
#include "tools/pacing/Visits.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/format.h>

#include <limits>

namespace scrapline {
namespace {

constexpr std::string_view program = "pacing";
// Infinity lies above each upper bound and stays infinite when divided by 60, so whatever did not
// happen misses its goal without a special case.
constexpr double never = std::numeric_limits<double>::infinity();

/// Prints figures, and remembers whether any has missed its goal.
struct Verdict {
    bool missed = false;

    void report(std::string_view figure, double value, double least, double most) {
        // Both bounds are included; a goal of 0 to 0 therefore asks for exactly none.
        const bool met = value >= least && value <= most;
        // Misses add up: a later goal that is met does not clear an earlier miss.
        missed |= !met;
        fmt::print("{}: {:.1f} (goal {} to {}){}\n", figure, value, least, most, met ? "" : " MISSED");
    }
};

// Counts from 1, so `count` must not be 0. The second vehicle is `times[1]`, and with only one in
// the list the answer is `never`.
double timeOf(const std::vector<double>& times, std::size_t count) {
    return count <= times.size() ? times[count - 1] : never;
}

void printMinutes(std::string_view title, const std::vector<double>& times) {
    fmt::print("{}", title);
    for (double seconds : times)
        fmt::print(" {:.1f}", seconds / 60);
    fmt::print("\n");
}

void playOneSitting(const Playtest::Options& options, Habits habits, int minutes, Verdict& verdict) {
    ScriptedPlayer player(options, habits);
    // A reference, so it keeps changing as the player goes on.
    const Diary& diary = player.diary();
    player.playUntil(goals::openingTime);
    // Copied now, since later play can still raise the figure: if it is 45 seconds here and 90 at
    // the end, 45 is judged.
    const double longestWait = diary.longestWaitToBuy;
    // With fewer than 30 minutes this returns at once, as that time has already been played.
    player.playUntil(minutes * 60);

    verdict.report("tutorial, seconds", diary.tutorialEnd, 0, goals::longestTutorial);
    verdict.report("second vehicle, minutes", timeOf(diary.vehicles, 2) / 60, 0, goals::latestSecondVehicle / 60);
    verdict.report(fmt::format("level {}, minutes", goals::milestoneLevel),
                   timeOf(diary.levels, goals::milestoneLevel) / 60, goals::earliestMilestone / 60,
                   goals::latestMilestone / 60);
    verdict.report("longest wait to buy in the first half hour, seconds", longestWait, 0, goals::longestWaitToBuy);
    printMinutes("levels came at minute", diary.levels);
    printMinutes("vehicles came at minute", diary.vehicles);
    const Json state = player.game().state();
    fmt::print("at the end: {} purchases, vehicles {}, parts {}\n", diary.purchases, state["vehicles"].dump(),
               state["parts"].dump());
}

void playVisits(const Playtest::Options& options, Habits habits, int days, Verdict& verdict) {
    // Changes this function's copy only. Without it the player would leave daily missions alone,
    // and the last goal below could not be met.
    habits.quests = true;
    Visits visits(options, habits);
    double dayOfLastVehicle = never;
    int emptyDays = 0, unfinishedDays = 0;
    fmt::print(
        "day  level  (new, most in a visit)  vehicles  purchases  stars  parts  diamonds     earned  unfinished\n");
    for (int number = 1; number <= days; ++number) {
        const DayReport day = visits.playDay();
        std::vector<std::string_view> unfinished;
        for (MissionType type : day.unfinishedMissions)
            unfinished.push_back(EnumUtils::missionTypeName(type));
        fmt::print("{:3} {:6} {:5} {:17} {:9} {:10} {:6} {:6} {:9} {:>10}  {}\n", number, day.level, day.newLevels,
                   day.mostLevelsInOneVisit, day.vehicles, day.purchases, day.stars, day.partLevels, day.diamonds,
                   moneyText(day.lifetimeCash), fmt::join(unfinished, " "));
        // Shows each row as soon as its day is played, and keeps it on record if a later day
        // throws.
        std::fflush(stdout);

        unfinishedDays += !unfinished.empty();
        // Days after the last vehicle no longer count as empty, but their unfinished missions
        // still do.
        if (dayOfLastVehicle != never)
            continue;
        // The sum is compared with 0 before it is added, so a day without either adds 1.
        emptyDays += day.newLevels + day.newVehicles == 0;
        if (day.vehicles == std::ssize(GameDataUtils::_ballOptionData))
            dayOfLastVehicle = number;
    }
    // With fewer than 10 days this goal is missed either way: the last vehicle comes too early or
    // not at all.
    verdict.report("last vehicle, day", dayOfLastVehicle, goals::earliestDayOfLastVehicle,
                   goals::latestDayOfLastVehicle);
    verdict.report("days before it without a level or a vehicle", emptyDays, 0, 0);
    verdict.report("days with daily missions left unfinished", unfinishedDays, 0, 0);
}

CommandOption habitOption(std::string_view name, std::string_view help, bool& habit) {
    // The function holds a reference to the flag, so the flag must outlive the option.
    return {name, "", help, [&habit](std::string_view) { return habit = true; }};
}

int run(std::span<char*> arguments) {
    std::string folder;
    Playtest::Options game;
    Habits habits;
    int minutes = static_cast<int>(goals::latestMilestone / 60);
    int days = goals::latestDayOfLastVehicle;
    const std::vector<CommandOption> options{
        dataFolderOption(folder, "a folder for the saves, which must not exist yet (required)"),
        numberOption("--seed", "the seed (default 1)", game.seed),
        numberOption("--minutes", "play one sitting of this length (default 40, at least 30; 0 for none)", minutes),
        numberOption("--days", "play three five-minute visits on this many days (default 30; 0 for none)", days),
        habitOption("--cheapest", "buy the cheapest thing first instead of the newest vehicle", habits.cheapestFirst),
        habitOption("--gifts", "take gifts and free buffs, and spend diamonds on fast cash", habits.gifts),
        habitOption("--adverts", "watch videos for offline income and for the advert mission", habits.adverts),
    };
    return runTool(program, "Plays the game from a new save and fails if its pace misses a goal.", options, arguments,
                   [&] {
                       // Has to come before both games, which put their saves in subfolders of
                       // this one.
                       requireNewFolder(folder);
                       Verdict verdict;
                       game.dataFolder = folder + "/sitting";
                       if (minutes > 0)
                           playOneSitting(game, habits, minutes, verdict);
                       game.dataFolder = folder + "/visits";
                       if (days > 0)
                           playVisits(game, habits, days, verdict);
                       // With both lengths at 0 nothing is judged, and the run succeeds.
                       return verdict.missed ? EXIT_FAILURE : EXIT_SUCCESS;
                   });
}

} // namespace
} // namespace scrapline

int main(int argc, char** argv) {
    return scrapline::run({argv, argv + argc});
}
