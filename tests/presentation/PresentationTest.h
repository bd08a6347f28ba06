#pragma once

#include "presentation/PresentationComponents.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace scrapline {

/// An engine whose templates can name the components of presentation/.
class PresentationTest : public EngineTest {
protected:
    void configure(EngineSettings& settings) override {
        registerPresentationComponents(settings.components);
        settings.device = _device;
    }
    void restartWithScreen(int width, int height) {
        _device.screenWidth = width;
        _device.screenHeight = height;
        restart();
    }

private:
    DeviceProfile _device;
};

/// Within a thousandth of a `Vec2` or `Vec3`.
MATCHER_P(IsAt, expected, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return distance(arg, expected) < 1e-3f;
}

} // namespace scrapline
