#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tools/playtest/Playtest.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace scrapline {

/// Plays without sense: presses, holds, drags, double presses, absences, a clock set back, every kind of advert,
/// malformed bridge messages, restarts and kills. The seed decides all of it, and the game it starts from.
class RandomPlayer {
public:
    /// `dataFolder` must hold no save yet.
    RandomPlayer(std::string dataFolder, std::uint64_t seed);
    ~RandomPlayer();

    /// Plays at least that many frames. Throws `std::runtime_error` when money or diamonds go negative, the game logs
    /// a problem it was given no reason for, or no way leads back to a working main screen.
    void play(std::int64_t frames);

    std::int64_t framesPlayed() const { return _framesOfEarlierRuns + _game->frameCount(); }
    const std::set<std::string>& panelsSeen() const { return _panelsSeen; }

private:
    void start();
    void restart(bool killed);
    void act();
    void sendBadMessage();
    void check();
    void findWayBack();
    bool mainScreenWorks();

    bool chance(float probability) { return _random.range(0.0f, 1.0f) < probability; }
    std::string anyPoint();
    /// One of the buttons that can be reached and whose path starts with `prefix`; any point when there is none.
    std::string anyButton(std::string_view prefix = {});
    /// The prop or a car; any point when none is in view.
    std::string anythingOnTheLine();
    double anyAbsence();

    RandomSource _random;
    Playtest::Options _options;
    std::vector<std::string> _problems;
    Log::Sink _previousSink;
    std::unique_ptr<Playtest> _game;
    std::int64_t _framesOfEarlierRuns = 0;
    std::set<std::string> _panelsSeen;
};

} // namespace scrapline
