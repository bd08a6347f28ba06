#pragma once

#include "engine/core/BigInt.h"
#include "tools/pacing/ScriptedPlayer.h"

#include <vector>

namespace scrapline {

/// Where a day's visits have left the game, and what they brought.
struct DayReport {
    int level = 0, vehicles = 0, stars = 0, partLevels = 0, diamonds = 0;
    BigInt lifetimeCash;

    int newLevels = 0, newVehicles = 0, purchases = 0;
    int mostLevelsInOneVisit = 0;
    /// The kinds whose last target was not reached. The advert mission counts only for a player who watches adverts.
    std::vector<MissionType> unfinishedMissions;
};

/// Plays five minutes in the morning, at noon and in the evening, day after day from a new save.
class Visits {
public:
    /// The options' clock is the time of the first morning's visit.
    Visits(const Playtest::Options& options, Habits habits);

    DayReport playDay();

private:
    ScriptedPlayer _player;
    Habits _habits;
    DateTime _morning;
    /// Seconds of play at which the last visit ended.
    double _played = 0;
    /// As the last day ended.
    Diary _before;
};

} // namespace scrapline
