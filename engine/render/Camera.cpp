/*
 * Picks the camera that the game is seen through and converts between world units and screen
 * pixels. The conversions of world points go through `view`, which is worked out anew on each call
 * from the object's matrix, the screen's shape and the look-down curve, so it follows a moving
 * object without being told.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

namespace scrapline {
namespace {

Vec2 screenSize() {
    return {Device::screenWidth(), Device::screenHeight()};
}

bool isUsable(const Camera* camera) {
    return camera && camera->enabled() && camera->object()->activeInScene();
}

Camera* findUsableCamera() {
    for (const auto& root : World::roots())
        for (Camera* camera : root->getInChildren<Camera>())
            if (isUsable(camera))
                return camera;
    return nullptr;
}

} // namespace

// Searched for, not noted in `OnEnable`, so that objects created ahead of the camera's find it too.
Camera* Camera::main() {
    static Ref<Camera> known;
    // A camera that stays usable is kept even when another becomes usable; the search runs only
    // once it is gone, disabled or inactive.
    if (!isUsable(known))
        known = findUsableCamera();
    return known;
}

void Camera::describe(Description& description) {
    Component::describe(description);
    description.field("orthographicSize", _orthographicSize);
    description.field("background", _background);
    description.field("lookDown", _lookDown);
}

Rect Camera::view() const {
    const Vec2 screen = screenSize();
    // With a size of 5 on a screen of 1000 by 500 pixels, half the view is 10 by 5 units.
    const Vec2 half(_orthographicSize * screen.x / screen.y, _orthographicSize);
    const Vec2 place = object()->worldMatrix().origin;
    // A positive value of the curve lowers the view.
    const Vec2 corner = place - Vec2(0, _lookDown.evaluate(place.y)) - half;
    return {corner.x, corner.y, 2 * half.x, 2 * half.y};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const Rect shown = view();
    return (world - shown.min()) / shown.size() * screenSize();
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    const Rect shown = view();
    return shown.min() + screenToViewport(screen) * shown.size();
}

Vec2 Camera::screenToViewport(Vec2 screen) const {
    return screen / screenSize();
}

} // namespace scrapline
