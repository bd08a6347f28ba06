#pragma once

namespace scrapline {

enum class ResolutionType {
    Screen_Notscale,
    Screen_Large,
    Screen_Small,
    Screen_Large_Ipad,
    Screen_Small_Ipad,
    Screen_Large_IphoneX,
};

/// Sorts the screen into kinds by its size and shape.
class DeviceUtil {
public:
    DeviceUtil() = delete;

    /// One of the two phone kinds or the two tablet kinds.
    static ResolutionType ScreenType();
    /// Whether a phone's layout suits the screen.
    static bool UIResolutionType1136X640();
    /// Whether a tablet's layout does.
    static bool UIResolutionType768();

    /// Height over width.
    static float aspect();
    /// The one of three values that is meant for the screen's shape; 9:16 is normal.
    template <class T>
    static T byAspect(const T& tall, const T& normal, const T& squat) {
        constexpr float tallestNormal = 1.8f, squattestNormal = 1.7f;
        return aspect() > tallestNormal ? tall : aspect() >= squattestNormal ? normal : squat;
    }
};

} // namespace scrapline
