#pragma once

#include <cstdint>
#include <string>

namespace scrapline {

struct KillReport {
    /// Kills that struck between the beginning and the end of a save, and those of them after which it was found done.
    int inMidSave = 0, midSaveFinished = 0;
    std::int64_t saves = 0;
};

/// Runs the game in a child process that leaves and comes back over and over, each time after a while and now and then
/// on a later day, kills it with SIGKILL at a random moment and starts again, `kills` times. Throws
/// `std::runtime_error` unless every start finds one whole save, the last that was finished or the one that was under
/// way, together with the leave time and the day that were saved with it. No engine may be running, and `dataFolder`
/// must hold no save yet.
KillReport runKillTrial(const std::string& dataFolder, int kills, std::uint64_t seed);

} // namespace scrapline
