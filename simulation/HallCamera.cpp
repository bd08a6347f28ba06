/*
 * Enlarges the camera's view once, at creation, so that at least the stored width fits across the
 * screen.
 */
#include "simulation/HallCamera.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"

#include <algorithm>

namespace scrapline {

void HallCamera::describe(Description& description) {
    Component::describe(description);
    description.field("width", _width);
}

void HallCamera::OnCreate() {
    const float tallness = static_cast<float>(Device::screenHeight()) / static_cast<float>(Device::screenWidth());
    Camera* camera = bind<Camera>();
    // The size is half the view's height: a width of 10 on a 1000 by 2000 screen needs 5 * 2 = 10.
    // A larger size already set is kept.
    camera->orthographicSize(std::max(camera->orthographicSize(), _width / 2 * tallness));
}

} // namespace scrapline
