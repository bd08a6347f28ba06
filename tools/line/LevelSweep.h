#pragma once

#include <functional>
#include <vector>

namespace scrapline {

/// What the line sells at every level of one part.
struct LevelSweep {
    /// A level that sold less than an earlier one in the short runs, and what the two sold in long ones.
    struct Dip {
        int earlierLevel, level;
        double earlierSold, sold;

        /// Whether the long runs bear it out.
        bool isReal() const;
    };

    /// Cars a second, by level; from the long run where there was one.
    std::vector<double> sold;
    std::vector<Dip> dips;
};

/// `measure(level, isLong)` runs the line and returns the cars sold a second. Short runs are noisy, so every level that
/// seems slower than the best before it is measured again, with that one, in long runs.
LevelSweep sweepLevels(int cap, const std::function<double(int level, bool isLong)>& measure);

} // namespace scrapline
