#pragma once

#include <string_view>

namespace scrapline {

/// Reports a feature's first use if `stillAhead` says that this is it, and clears that flag.
void logFirstUse(bool& stillAhead, std::string_view moduleId, std::string_view moduleName);
/// Both are called once the diamonds have changed hands.
void logDiamondsGained(std::string_view method, float count);
void logDiamondsSpent(std::string_view method, float count);

} // namespace scrapline
