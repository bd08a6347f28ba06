#pragma once

#include "data/GameDataUtils.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace scrapline {

/// The lifetime counter that one kind of achievement climbs.
struct AchievementCounter {
    std::string_view kind;
    BigInt AchievementBuriedPoint::*count;
    /// Counts per unit of the target.
    int scale = 1;
};

inline constexpr std::array achievementCounters{
    AchievementCounter{"Curshed", &AchievementBuriedPoint::_CurshedNum},
    AchievementCounter{"TapAndBreak", &AchievementBuriedPoint::_TapAndBreak},
    AchievementCounter{"GatherIncome", &AchievementBuriedPoint::_GatherIncome},
    AchievementCounter{"LifeTimeCash", &AchievementBuriedPoint::_LifeTimeCash, GameDataUtils::intshift},
    AchievementCounter{"TimeInApp", &AchievementBuriedPoint::_TimeInApp},
    AchievementCounter{"BoostTime", &AchievementBuriedPoint::_BoostTime},
};

/// Null for an unknown kind.
inline const AchievementCounter* findAchievementCounter(std::string_view kind) {
    const auto counter = std::ranges::find(achievementCounters, kind, &AchievementCounter::kind);
    return counter == achievementCounters.end() ? nullptr : &*counter;
}

} // namespace scrapline
