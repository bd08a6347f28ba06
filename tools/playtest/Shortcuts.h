#pragma once

#include "tools/playtest/Playtest.h"

#include <functional>
#include <memory>

// Ways to get a game somewhere without playing it there. They go through the game's own purchases, free of charge.

namespace scrapline {

/// Stores a game just past its tutorial, with the first vehicle at level 1, in the options' data folder, after
/// `arrange` has changed it. Returns the time at which it was left.
DateTime storeGame(Playtest::Options options, const std::function<void()>& arrange = {});

/// In the running game: raises the player's level as far as needed and unlocks the first `count` vehicles.
void ownVehicles(int count);
/// In the running game: buys a machine part up to that level, or to its cap if that is lower.
void raisePart(int row, int level);
void raiseAllPartsToCap();

/// Starts the heaviest game there is: twelve outputs, every part at its cap, the vehicle list open.
std::unique_ptr<Playtest> startAtFullLoad(Playtest::Options options);

} // namespace scrapline
