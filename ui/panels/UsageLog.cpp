/*
 * Builds the analytics entries for milestones and diamonds and hands them to
 * SDKSupervisorDemo::log2TT. The diamond functions share one helper, which reads the level and the
 * balance at the moment of the call.
 */
#include "ui/panels/UsageLog.h"

#include "data/GameDataUtils.h"
#include "services/SDKSupervisorDemo.h"

#include <fmt/core.h>

#include <utility>

namespace scrapline {
namespace {

void logDiamonds(std::string_view event, std::string_view coinType, std::string_view method, float count) {
    // Names and values are matched by position, so both lists must keep the same order. Gaining 50
    // diamonds on top of 120 reports 50 and, with the balance already changed, 170 left.
    SDKSupervisorDemo::log2TT(event, {"lev", "coin_type", "method", "coin_num", "coin_left"},
                              {playerLevel(), coinType, method, fmt::format("{:.0f}", count),
                               fmt::format("{:.0f}", GameDataUtils::_currentDiamond())});
}

} // namespace

std::string playerLevel() {
    return std::to_string(GameDataUtils::_currentLevel());
}

void logMilestone(std::string_view moduleId, std::string_view moduleName) {
    SDKSupervisorDemo::log2TT("gt_module_conversion", {"lev", "module_id", "module_name"},
                              {playerLevel(), moduleId, moduleName});
}

void logFirstUse(bool& stillAhead, std::string_view moduleId, std::string_view moduleName) {
    // Reads the flag and clears it in one step, so a second call with the same flag reports
    // nothing.
    if (std::exchange(stillAhead, false))
        logMilestone(moduleId, moduleName);
}

void logDiamondsGained(std::string_view method, float count, std::string_view coinType) {
    logDiamonds("gt_get_coins", coinType, method, count);
}

void logDiamondsSpent(std::string_view method, float count) {
    logDiamonds("gt_cost_coins", "gem", method, count);
}

} // namespace scrapline
