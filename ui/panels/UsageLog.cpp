#include "ui/panels/UsageLog.h"

#include "data/GameDataUtils.h"
#include "services/SDKSupervisorDemo.h"

#include <fmt/core.h>

#include <utility>

namespace scrapline {
namespace {

std::string playerLevel() {
    return std::to_string(GameDataUtils::_currentLevel());
}

void logDiamonds(std::string_view event, std::string_view method, float count) {
    SDKSupervisorDemo::log2TT(event, {"lev", "coin_type", "method", "coin_num", "coin_left"},
                              {playerLevel(), "gem", method, fmt::format("{:.0f}", count),
                               fmt::format("{:.0f}", GameDataUtils::_currentDiamond())});
}

} // namespace

void logFirstUse(bool& stillAhead, std::string_view moduleId, std::string_view moduleName) {
    if (std::exchange(stillAhead, false))
        SDKSupervisorDemo::log2TT("gt_module_conversion", {"lev", "module_id", "module_name"},
                                  {playerLevel(), moduleId, moduleName});
}

void logDiamondsGained(std::string_view method, float count) {
    logDiamonds("gt_get_coins", method, count);
}

void logDiamondsSpent(std::string_view method, float count) {
    logDiamonds("gt_cost_coins", method, count);
}

} // namespace scrapline
