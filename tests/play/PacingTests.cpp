/*
 * Lets a scripted player play the first minutes, leave for a night and return, and holds its diary
 * against the pacing goals.
 */
#include "tests/support/GameTest.h"
#include "tools/pacing/Goals.h"
#include "tools/pacing/ScriptedPlayer.h"

namespace scrapline {
namespace {

using Pacing = GameTest;

TEST_F(Pacing, TheFirstMinutesMeetTheirGoalsAndTheFirstNightBringsAVehicle) {
    ScriptedPlayer player(options, {});
    const Diary& diary = player.diary();
    EXPECT_LT(diary.tutorialEnd, goals::longestTutorial);

    player.playUntil(goals::latestSecondVehicle);
    // A copy, since diary is a reference that keeps growing as the player goes on.
    const Diary evening = diary;
    EXPECT_GE(evening.vehicles.size(), 2U);
    EXPECT_LT(std::ssize(evening.levels), goals::milestoneLevel);
    EXPECT_LT(evening.longestWaitToBuy, goals::longestWaitToBuy);

    // Fourteen hours in milliseconds, the unit of the game's clock.
    constexpr std::int64_t night = 14 * 3'600'000, mostLevelUpPresses = 12;
    player.leaveUntil({player.game().clock().milliseconds + night});
    player.playUntil(player.secondsPlayed() + 30);
    EXPECT_GT(diary.vehicles.size(), evening.vehicles.size());
    EXPECT_LE(std::ssize(diary.levels) - std::ssize(evening.levels), mostLevelUpPresses);
}

} // namespace
} // namespace scrapline
