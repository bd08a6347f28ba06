/*
 * Runs each level of a part briefly, and repeats in long runs the pairs where a level fell behind
 * the best before it.
 */
#include "tools/line/LevelSweep.h"

#include <algorithm>
#include <map>

namespace scrapline {

namespace {

/// The share by which two runs of one set-up may differ by chance.
constexpr double shortRunNoise = 0.06, longRunNoise = 0.04;

} // namespace

bool LevelSweep::Dip::isReal() const {
    return sold < earlierSold * (1 - longRunNoise);
}

LevelSweep sweepLevels(int cap, const std::function<double(int, bool)>& measure) {
    LevelSweep sweep;
    std::map<int, double> longRuns;
    const auto measureLong = [&](int level) {
        if (!longRuns.contains(level))
            sweep.sold[level] = longRuns[level] = measure(level, true);
        return longRuns[level];
    };
    for (int level = 0; level <= cap; ++level) {
        sweep.sold.push_back(measure(level, false));
        const auto best = std::ranges::max_element(sweep.sold);
        // With a best of 1.00, a level below 0.94 is a dip.
        if (sweep.sold[level] < *best * (1 - shortRunNoise)) {
            const int earlier = static_cast<int>(best - sweep.sold.begin());
            sweep.dips.push_back({earlier, level, measureLong(earlier), measureLong(level)});
        }
    }
    return sweep;
}

} // namespace scrapline
