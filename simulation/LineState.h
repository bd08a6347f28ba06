#pragma once

#include <string_view>

namespace scrapline {

/// The parts that boosts and buffs override for a while, by their rows in the parts table.
enum class DrivenPart { OutputEfficiency = 0, PressSpeed = 1, CrusherSpeed = 3 };

/// The kinds of special buff.
namespace SpecialBuff {

inline constexpr std::string_view SpOutPut = "SpOutPut", Lubricant = "Lubricant", Firepower = "Firepower",
                                  RareMetals = "RareMetals";

/// Whether the special slot holds that kind and has time left.
bool runs(std::string_view kind);
/// Whether "Lubricant" or "Firepower" runs, which keep the press and the saws at top speed.
bool holdsTopSpeed();
/// Whether the running buff drives that part's machine itself, which then gets the part's value when the buff ends.
bool holds(DrivenPart part);

} // namespace SpecialBuff

/// What the part gives its machine when nothing overrides it.
float partValue(DrivenPart part);
int partLevel(DrivenPart part);

} // namespace scrapline
