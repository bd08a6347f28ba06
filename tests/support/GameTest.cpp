/*
 * Runs the whole game through `Playtest`. Each way to start ends in `start`, which destroys the
 * running game before it builds the next one on the same store; `startStored` and `restart` first
 * set the clock that the next game takes from `options`.
 */
#include "tests/support/GameTest.h"

#include "tools/playtest/Shortcuts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace scrapline {

GameTest::GameTest() {
    options.dataFolder = folder.path();
}

void GameTest::TearDown() {
    game.reset();
    EXPECT_THAT(log.takeProblems(), testing::IsEmpty()) << "warnings or errors in the log";
}

void GameTest::start() {
    game.reset();
    game = std::make_unique<Playtest>(options);
    game->waitForMainScreen();
}

void GameTest::startStored(const std::function<void()>& arrange) {
    game.reset();
    options.clock = storeGame(options, arrange);
    start();
}

void GameTest::restart(double secondsAway) {
    game->quit();
    // Must be read before `start` destroys the old game; 1.5 s away adds 1500 ms.
    options.clock.milliseconds = game->clock().milliseconds + std::llround(secondsAway * 1000);
    start();
}

void GameTest::watchVideo(const std::string& button, bool toTheEnd) {
    DesktopAndroid& android = game->android();
    const DesktopAndroid::Ads before = android.ads();
    android.ads(DesktopAndroid::Ads::Watch);
    game->tap(button);
    if (!android.video()) {
        ADD_FAILURE() << button << " shows no video";
        android.ads(before);
        return;
    }
    if (!toTheEnd) {
        const Vec2 close = DesktopVideo::closeControl().center();
        // The tap counts y from the other edge: at a height of 1920, a centre at 1800 is tapped at
        // 120.
        game->tap(fmt::format("{},{}", close.x, static_cast<float>(options.height) - close.y));
    }
    while (android.video())
        game->frames(1);
    android.ads(before);
}

} // namespace scrapline
