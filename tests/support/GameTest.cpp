#include "tests/support/GameTest.h"

#include "tools/playtest/Shortcuts.h"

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
    options.clock.milliseconds = game->clock().milliseconds + std::llround(secondsAway * 1000);
    start();
}

} // namespace scrapline
