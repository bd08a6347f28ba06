#include "presentation/HexColor.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

namespace scrapline {

namespace {

constexpr std::size_t digitCount = 8;

long toByte(float channel) {
    return std::lround(clamp01(channel) * 255);
}

} // namespace

std::string HexColor::ColorToHex(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
}

Color HexColor::HexToColor(std::string_view hex) {
    if (hex.size() >= digitCount)
        if (const std::optional<Color> color = Color::fromHex(hex.substr(0, digitCount)))
            return *color;
    Log::error(fmt::format(R"("{}" is not a colour of eight hexadecimal digits)", hex));
    return {};
}

bool HexColor::IsHexColor(std::string_view strInput) {
    return strInput.size() == digitCount && strInput.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

} // namespace scrapline
