/*
 * Fits the screen into a window at its own proportions and maps window points back to it.
 */
#include "engine/render/Letterbox.h"

#include "engine/platform/Device.h"

#include <glm/common.hpp>

#include <algorithm>

namespace scrapline {

Letterbox::Letterbox(Vec2 windowSize) : _screen(Device::screenWidth(), Device::screenHeight()) {
    const Vec2 room = windowSize / _screen;
    // A screen of 1600 by 800 in a window of 1000 by 1000 becomes 1000 by 500. At least 1 is kept,
    // as `screenPoint` divides by it.
    const Vec2 size = glm::max(glm::round(_screen * std::min(room.x, room.y)), Vec2(1));
    const Vec2 corner = glm::floor((windowSize - size) / 2.0f);
    _area = Rect::between(corner, corner + size);
}

Vec2 Letterbox::screenPoint(Vec2 windowPoint) const {
    return (windowPoint - _area.min()) / _area.size() * _screen;
}

} // namespace scrapline
