/*
 * Jolts the position of the object it sits on with a tween, unless the drop view found through the
 * game controller's map is moving; a missing controller, map or view counts as not moving.
 */
#include "framework/ShakeCamera.h"

#include "engine/animation/Tween.h"
#include "engine/ui/ScrollView.h"
#include "presentation/DropCameraScroll.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"

namespace scrapline::inline CommonWorkFlow {

namespace {

constexpr float shakeSeconds = 0.2f;
constexpr float shakeStrength = 0.05f;
constexpr int shakeVibrato = 10;
constexpr float shakeRandomness = 90;

bool dropViewScrolls() {
    const GameController* controller = GameController::_instance;
    const MapRoot* map = controller ? controller->_mapRoot.get() : nullptr;
    const DropCameraScroll* drop = map ? map->DropCtrl() : nullptr;
    // The comparison is approximate, so a tiny leftover velocity does not hold the shake back.
    return drop && !approximately(drop->_scrollRect()->velocity(), Vec2(0));
}

} // namespace

void ShakeCamera::shake(int /*ID*/) {
    // The z strength is 0, which keeps the jolt out of the object's depth.
    if (!dropViewScrolls())
        Tween::shakePosition(object(), shakeSeconds, {shakeStrength, shakeStrength, 0}, shakeVibrato, shakeRandomness,
                             true);
}

} // namespace scrapline::CommonWorkFlow
