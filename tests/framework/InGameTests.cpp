/*
 * Runs the auto-hide and camera-shake components inside a started game, stepping it by frames to
 * see how they interact with showing, hiding and scrolling.
 */
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "framework/AutoHide.h"
#include "framework/ShakeCamera.h"
#include "presentation/DropCameraScroll.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "tests/support/GameTest.h"

namespace scrapline {
namespace {

using FrameworkInGame = GameTest;

TEST_F(FrameworkInGame, EachShowingOfAnAutoHideBooksAHidingThatNothingCancels) {
    startStored();
    SceneObject* note = SceneObject::create("Note");
    note->add<AutoHide>();
    SceneObject* gone = SceneObject::create("Gone");
    gone->add<AutoHide>();
    gone->destroy();

    game->wait(1);
    note->active(false);
    game->wait(1);
    note->active(true);
    game->frames(60);
    // The second showing is 60 frames old here. The hiding one frame later is the one booked by
    // the first showing, which the manual hide in between did not cancel.
    EXPECT_TRUE(note->active());
    game->frames(1);
    EXPECT_FALSE(note->active());
}

TEST_F(FrameworkInGame, TheCameraShakesOnlyWhileTheDropViewRests) {
    startStored();
    SceneObject* camera = Camera::main()->object();
    const auto swayOfAShake = [&] {
        camera->get<ShakeCamera>()->shake(1);
        float sway = 0;
        // A single frame could catch the camera crossing its centre, so the largest offset of
        // eight is taken.
        for (int frame = 0; frame < 8; ++frame) {
            game->frames(1);
            sway = std::max(sway, std::abs(camera->position().x));
        }
        return sway;
    };
    EXPECT_GT(swayOfAShake(), 0.005f);
    EXPECT_NEAR(camera->position().x, 0, 1e-5f);

    game->drag("270,300", "270,500", 0.1);
    DropCameraScroll* drop = GameController::_instance->_mapRoot->DropCtrl();
    // The drag has to leave the view gliding, or the last check would measure a shake at rest.
    ASSERT_NE(drop->_scrollRect()->velocity(), Vec2(0));
    // Linked to the view, the camera is put back in place on every step of the glide, shaken or not.
    drop->ScrollMoveSwitch(false);
    EXPECT_NEAR(swayOfAShake(), 0, 1e-5f);
}

} // namespace
} // namespace scrapline
