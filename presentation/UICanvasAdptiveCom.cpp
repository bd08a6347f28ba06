#include "presentation/UICanvasAdptiveCom.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"

namespace scrapline {

namespace {

struct KnownScreen {
    int width, height;
    float orthographicSize;
};

/// Every other screen keeps the size that the scene gives the camera.
constexpr KnownScreen knownScreens[] = {
    {720, 1344, 6.0f},  {720, 1384, 6.0f},  {720, 1396, 6.0f},  {720, 1520, 6.3f},
    {1080, 2160, 6.0f}, {1080, 2248, 6.3f}, {1080, 2280, 6.0f}, {1080, 2316, 6.3f},
    {1125, 2436, 6.3f}, {1440, 2560, 5.2f}, {1440, 2880, 6.0f},
};

} // namespace

void UICanvasAdptiveCom::ResetScaler() {
    for (const KnownScreen& screen : knownScreens)
        if (screen.width == Device::screenWidth() && screen.height == Device::screenHeight())
            SetCamera(screen.orthographicSize);
}

void UICanvasAdptiveCom::SetCamera(float value) {
    if (Camera* camera = Camera::main())
        camera->orthographicSize(value);
}

} // namespace scrapline
