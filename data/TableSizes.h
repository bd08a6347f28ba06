#pragma once

/// How many rows the game takes by position from the short tables. A table may have more, never fewer.
namespace scrapline::TableSizes {

inline constexpr int dashboardSteps = 5, truckLoads = 5, giftOffers = 3;

} // namespace scrapline::TableSizes
