#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace scrapline {

/// Colours as eight hexadecimal digits, "RRGGBBAA".
class HexColor : public Component {
public:
    /// The texts that `IsHexColor` accepts.
    static constexpr std::string_view regStr = "^[0-9A-FA-F]{8}$";

    /// In upper case.
    static std::string ColorToHex(Color color);
    /// Reads the first eight characters, in either case. Malformed text logs an error and gives white.
    static Color HexToColor(std::string_view hex);
    /// Exactly eight digits, in upper case.
    static bool IsHexColor(std::string_view strInput);
};

} // namespace scrapline
