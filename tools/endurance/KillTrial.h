#pragma once

#include <cstdint>
#include <string>

namespace scrapline {

struct KillReport {
    /// Kills that struck between the beginning and the end of a save, and those of them after which it was found done.
    int inMidSave = 0, midSaveFinished = 0;
    std::int64_t saves = 0;
    /// Starts on a later day of the first week that paused while they loaded, and those after which the day was found
    /// begun, with its counters reset.
    int pausedWhileLoading = 0, dayBegunWhileLoading = 0;
};

/// Runs the game in a child process that leaves and comes back over and over, each time after a while and now and then
/// on a later day, kills it with SIGKILL at a random moment and starts again, `kills` times. One start in four is on
/// a later day of the first week and pauses while it loads, before the kill. Throws `std::runtime_error` unless every
/// start finds one whole save, the last that was finished or the one that was under way, together with the leave time
/// and the day that were saved with it, or with the day that a pause while loading began and its counters reset. No
/// engine may be running, and `dataFolder` must hold no save yet.
KillReport runKillTrial(const std::string& dataFolder, int kills, std::uint64_t seed);

} // namespace scrapline
