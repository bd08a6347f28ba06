#include "presentation/DeviceUtil.h"

#include "engine/platform/Device.h"

namespace scrapline {

namespace {

constexpr float squattestPhone = 1.34f;
constexpr int tallestSmallTablet = 1024, tallestSmallPhone = 1334;

bool isMultipleOf(int width, int height) {
    return Device::screenWidth() % width == 0 && Device::screenHeight() % height == 0;
}

bool isTablet() {
    return DeviceUtil::aspect() < squattestPhone;
}

} // namespace

ResolutionType DeviceUtil::ScreenType() {
    using enum ResolutionType;
    if (isTablet())
        return Device::screenHeight() <= tallestSmallTablet ? Screen_Small_Ipad : Screen_Large_Ipad;
    return Device::screenHeight() <= tallestSmallPhone ? Screen_Small : Screen_Large;
}

bool DeviceUtil::UIResolutionType1136X640() {
    return isMultipleOf(1136, 640) || (!isMultipleOf(1024, 768) && !isTablet());
}

bool DeviceUtil::UIResolutionType768() {
    return isTablet();
}

float DeviceUtil::aspect() {
    return static_cast<float>(Device::screenHeight()) / static_cast<float>(Device::screenWidth());
}

} // namespace scrapline
