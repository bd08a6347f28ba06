#pragma once

#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"
#include "tools/playtest/Playtest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace scrapline {

/// The whole game on a store of its own. Nothing runs until the test starts it.
/// A warning or error in the log that the test has not taken from `log` fails it.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Starts on whatever the store holds (at first nothing: a new player) and waits for the main screen.
    void start();
    /// Stores a game just past its tutorial, with the first vehicle at level 1, and starts it. `arrange` runs in the
    /// game that is stored and may change `GameDataUtils` or call the map; see also tools/playtest/Shortcuts.h.
    void startStored(const std::function<void()>& arrange = {});
    /// Quits, lets the time pass and starts again.
    void restart(double secondsAway = 0);
    /// Taps a video button and lets the video cover the game as on a phone, to its end or closed as soon as it is up.
    /// Returns after the frame in which the game hears that it has ended.
    void watchVideo(const std::string& button, bool toTheEnd);

    LogCapture log;
    TempFolder folder;
    /// For the next start.
    Playtest::Options options;
    std::unique_ptr<Playtest> game;
};

} // namespace scrapline
