#pragma once

// How fast the tables are meant to let the scripted player get on. Times are seconds of play.

namespace scrapline::goals {

constexpr double longestTutorial = 60;
constexpr double latestSecondVehicle = 4 * 60;
constexpr int milestoneLevel = 10;
constexpr double earliestMilestone = 15 * 60, latestMilestone = 40 * 60;
/// It holds for the first `openingTime` seconds.
constexpr double longestWaitToBuy = 60, openingTime = 30 * 60;
/// With three visits a day.
constexpr int earliestDayOfLastVehicle = 10, latestDayOfLastVehicle = 30;

} // namespace scrapline::goals
