/*
 * Strings three short visits a day together on one player, and reports each day by comparing its
 * diary with a copy from the day before. The seconds played and the time of the morning carry over
 * between calls, so each `playDay` continues the same game. Within a day, each visit first sends
 * the game away until its hour and then plays.
 */
#include "tools/pacing/Visits.h"

#include "data/GameDataUtils.h"

#include <algorithm>

namespace scrapline {
namespace {

constexpr double visitSeconds = 300;
constexpr int hoursAfterMorning[]{0, 4, 10};
constexpr std::int64_t millisecondsPerHour = 3'600'000;
constexpr MissionType dailyMissions[]{MissionType::OnlineTime, MissionType::ADSNum, MissionType::UpgradeTime,
                                      MissionType::TapSpeed, MissionType::TapCar};

} // namespace

Visits::Visits(const Playtest::Options& options, Habits habits)
    : _player(options, habits), _habits(habits), _morning(options.clock) {}

DayReport Visits::playDay() {
    DayReport day;
    for (int hours : hoursAfterMorning) {
        // The very first visit follows straight on the tutorial, whose time counts towards its 300
        // seconds.
        if (_played > 0) {
            _player.leaveUntil({_morning.milliseconds + hours * millisecondsPerHour});
            // Read again because the last action of a visit may overrun its end; otherwise the
            // next visit would be shorter.
            _played = _player.secondsPlayed();
        }
        const int levelBefore = GameDataUtils::_currentLevel();
        _played += visitSeconds;
        _player.playUntil(_played);
        day.mostLevelsInOneVisit = std::max(day.mostLevelsInOneVisit, GameDataUtils::_currentLevel() - levelBefore);
    }
    _morning.milliseconds += 24 * millisecondsPerHour;

    const Diary& diary = _player.diary();
    day.level = static_cast<int>(diary.levels.size());
    day.vehicles = static_cast<int>(diary.vehicles.size());
    // An empty diary already holds level 1 but no vehicle, so the first day counts the first
    // vehicle as new and level 1 not.
    day.newLevels = day.level - static_cast<int>(_before.levels.size());
    day.newVehicles = day.vehicles - static_cast<int>(_before.vehicles.size());
    day.purchases = diary.purchases - _before.purchases;
    _before = diary;

    day.stars = GameDataUtils::_totalStarCount();
    day.diamonds = static_cast<int>(GameDataUtils::_currentDiamond());
    day.lifetimeCash = GameDataUtils::LifeTimeCash;
    for (const OptionData& part : GameDataUtils::_PartsOptionData)
        day.partLevels += part._mPromotionLevel;
    for (MissionType type : dailyMissions)
        if (!isDailyMissionDone(type) && (type != MissionType::ADSNum || _habits.adverts))
            day.unfinishedMissions.push_back(type);
    return day;
}

} // namespace scrapline
