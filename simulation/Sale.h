#pragma once

#include "engine/core/BigInt.h"

namespace scrapline {

/// What one small piece of that worth fetches now, under the buffs and at the player's level.
BigInt saleAmount(const BigInt& worth, bool rare);

} // namespace scrapline
