/*
 * Plays the game for long stretches without a script: random input from several seeds, repeated
 * kills, and one fixed input run twice to compare state and picture.
 */
#include "tests/support/GameTest.h"
#include "tools/endurance/KillTrial.h"
#include "tools/endurance/RandomPlayer.h"
#include "tools/playtest/Shortcuts.h"

namespace scrapline {
namespace {

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothing) {
    const TempFolder folder;
    RandomPlayer player(folder.path(), GetParam());
    player.play(8000);
    // Guards against a player that got stuck on the first screens and so broke nothing.
    EXPECT_GT(player.panelsSeen().size(), 2U);
}

// The range excludes its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 7));

TEST(Kills, LeaveOneWholeSave) {
    const TempFolder folder;
    const KillReport report = runKillTrial(folder.path(), 20, 1);
    EXPECT_GT(report.saves, 10);
    EXPECT_GT(report.dayBegunWhileLoading, 0) << "no kill came after a pause while loading had begun a day";
}

/// The state and the picture after half a minute of play.
std::pair<Json, std::vector<std::uint8_t>> playWithSeed(std::uint64_t seed) {
    const TempFolder folder;
    const std::unique_ptr<Playtest> game = startAtFullLoad({.dataFolder = folder.path(), .seed = seed});
    for (int i = 0; i < 10; ++i) {
        game->wait(2.5);
        game->tap("270,250");
        game->drag("270,300", "270,320", 0.3);
    }
    Json state = game->state();
    // These two are measured times, which differ between equal runs.
    state.erase("frameMs");
    state.erase("solverMs");
    return {state, game->capture().rgba};
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameRun) {
    const auto first = playWithSeed(7);
    const auto again = playWithSeed(7);
    EXPECT_GT(first.first.getInt("sold"), 0);
    EXPECT_EQ(first.first, again.first);
    EXPECT_TRUE(first.second == again.second);
    // Without a differing seed, the equalities above would also hold for a game that ignores its
    // seed.
    EXPECT_NE(first.first, playWithSeed(8).first);
}

} // namespace
} // namespace scrapline
