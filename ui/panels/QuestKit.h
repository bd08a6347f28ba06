#pragma once

#include "engine/core/BigInt.h"

#include <string_view>

// What missions, check-in and achievements do alike.

namespace scrapline {

class GridLayout;

/// What was claimed, as the offer to double it names it.
inline constexpr std::string_view questDouble = "QuestDouble", checkInDouble = "CheckInDouble";

/// How full a progress bar is, for numbers of any size.
float fractionOf(BigInt part, BigInt whole);
/// Offers diamonds that were just claimed a second time for a video, unless the last such offer is too recent.
void offerMoreDiamonds(int count, std::string_view claimed);
/// Lets a grid place its children, and turns it off a second later, since they never change.
void layOutOnce(GridLayout* grid, std::string_view key = {});

} // namespace scrapline
