#pragma once

#include <string>
#include <string_view>

namespace scrapline {

/// The player's level, the first value of every entry.
std::string playerLevel();
/// Reports that the player has got as far as a feature.
void logMilestone(std::string_view moduleId, std::string_view moduleName);
/// Reports a feature's first use if `stillAhead` says that this is it, and clears that flag.
void logFirstUse(bool& stillAhead, std::string_view moduleId, std::string_view moduleName);
/// Both are called once the diamonds have changed hands.
void logDiamondsGained(std::string_view method, float count, std::string_view coinType = "gem");
void logDiamondsSpent(std::string_view method, float count);

} // namespace scrapline
