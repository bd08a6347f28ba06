/*
 * Checks what depends on the screen or is drawn on it: grey materials, hex colours, the camera
 * that follows a scroll view, settings by screen shape, a light layout and some small components.
 * Objects come from JSON templates whose keys name the components. Many components act during a
 * frame, so a test changes a setting, runs `frames` or `wait`, and then reads the result. Canvas
 * widgets need `makeCanvas` first, and a new screen size needs a restarted engine.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/DeviceUtil.h"
#include "presentation/DropCameraScroll.h"
#include "presentation/HexColor.h"
#include "presentation/ImageGrey.h"
#include "presentation/SingleParticleSysCtrl.h"
#include "presentation/VerticalOrHorizontalLayoutLight.h"
#include "presentation/testGrey.h"
#include "tests/presentation/PresentationTest.h"

#include <fmt/core.h>

namespace scrapline {
namespace {

class ScreenTest : public PresentationTest {
protected:
    static float cameraHeight() { return Camera::main()->object()->position().y; }

    /// Holds children of 100, 50 and 100 units square, and a hidden one.
    SceneObject* list(std::string_view settings) {
        // The doubled braces are `fmt` escapes; `settings` lands inside the braces of the layout
        // component. The parent is 500 wide so that a list which adapts to it can be told from one
        // that keeps its own 300.
        return spawn(fmt::format(R"({{"size": [300, 200], "VerticalOrHorizontalLayoutLight": {{{}}}, "children": [
            {{"name": "A", "size": 100, "position": [9, 9]}}, {{"name": "Hidden", "size": 70, "active": false}},
            {{"name": "B", "size": 50}}, {{"name": "C", "size": 100}}]}})",
                                 settings),
                     spawn(R"({"size": [500, 800]})"));
    }
};

TEST_F(ScreenTest, GreyWidgetsShareOneMaterialOfTheirKind) {
    SceneObject* tried = spawn(R"({"Image": {}, "Text": {}, "testGrey": {"ontest": true}})");
    SceneObject* other = spawn(R"({"Image": {}, "Text": {}})");
    ImageGrey::OnImageGrey(other->get<Image>());
    ImageGrey::OnTextGrey(other->get<Text>());
    frames();
    ASSERT_TRUE(tried->get<Image>()->material());
    EXPECT_EQ(tried->get<Image>()->material()->shader()->name(), "Sprites/ImageGrey");
    // Compares the material itself, not just its shader: widgets of one kind must share one
    // object. `testGrey` leaves the text beside its image alone.
    EXPECT_EQ(tried->get<Image>()->material(), other->get<Image>()->material());
    EXPECT_NE(other->get<Text>()->material(), other->get<Image>()->material());
    EXPECT_FALSE(tried->get<Text>()->material());

    tried->get<testGrey>()->ontest = false;
    frames();
    EXPECT_FALSE(tried->get<Image>()->material());
}

TEST_F(ScreenTest, HexColoursReadAndWriteAndMalformedOnesAreWhite) {
    // 0.5 of 255 is 127.5, which is rounded up to 128, or 80 in hex.
    EXPECT_EQ(HexColor::ColorToHex({1, 0.5f, 0, 1}), "FF8000FF");
    // Reading takes the first eight digits in either case and ignores what follows. `IsHexColor`
    // is stricter: exactly eight, in capitals.
    EXPECT_EQ(HexColor::ColorToHex(HexColor::HexToColor("f33d3d80 and more")), "F33D3D80");
    EXPECT_TRUE(HexColor::IsHexColor("FFDD00FF"));
    for (const char* text : {"ffdd00ff", "FFDD00F", "FFDD00FF0"})
        EXPECT_FALSE(HexColor::IsHexColor(text)) << text;
    // Too short, not hex, or with a sign that a number parser might let through. Each gives the
    // default colour and one logged problem, taken at once so that the next round starts with an
    // empty log.
    for (const char* text : {"", "FFDD00", "FFDD00GG", "-1DD00FF"}) {
        EXPECT_EQ(HexColor::HexToColor(text), Color()) << text;
        EXPECT_EQ(log.takeProblems().size(), 1u) << text;
    }
}

TEST_F(ScreenTest, TheCameraFollowsTheDropViewWhileLinked) {
    auto* drop =
        spawn(R"({"anchor": "stretch", "Image": {}, "ScrollView": {"content": "Content"}, "DropCameraScroll": {},
        "children": [{"name": "Content", "anchor": "stretchTop", "pivot": [0.5, 1], "size": [0, 15796]}]})",
              makeCanvas())
            ->get<DropCameraScroll>();
    EXPECT_THAT(Camera::main()->object()->position(), IsAt(Vec3(0, 4.2349f, -10)));
    // Height does not fall evenly with position: the first 2200 units lower the camera by 1.58,
    // from 64.5 to 62.92, while the 1586 units from 12290 to 13876 lower it by 13.52.
    for (const auto& [position, height] : {std::pair{13876, 1.75f}, {0, 64.5f}, {12290, 15.27f}}) {
        drop->SetPos(position);
        frames();
        EXPECT_NEAR(cameraHeight(), height, 0.01f);
    }

    // While unlinked, the view moves and the camera does not. Linking again must not make it jump
    // to the place for 5000; it waits for the next movement.
    drop->ScrollMoveSwitch(false);
    drop->SetPos(5000);
    frames();
    drop->ScrollMoveSwitch(true);
    frames();
    EXPECT_NEAR(cameraHeight(), 15.27f, 0.01f);
    drop->LerpPos(2200);
    wait(0.3f);
    // Checks that the move takes time: after 0.3 seconds it is still short of the goal, after 0.5
    // it is there.
    EXPECT_LT(cameraHeight(), 62.5f);
    wait(0.2f);
    EXPECT_NEAR(cameraHeight(), 62.92f, 0.01f);

    drag({270, 200}, {270, 800}, 0.3f);
    EXPECT_LT(cameraHeight(), 61.5f);
}

TEST_F(ScreenTest, DraggingUpwardMovesTheCameraDownToItsBound) {
    spawn(R"({"anchor": "stretch", "Image": {}, "EventTrigger": {}, "MovingCamera": {}})", makeCanvas());
    Camera::main()->object()->position({0, 10, -10});
    drag({270, 100}, {270, 900}, 1);
    // The bound is 0.8, and the camera may overshoot it by less than 2.
    EXPECT_THAT(cameraHeight(), testing::AllOf(testing::Le(0.8f), testing::Gt(0.8f - 2)));
}

TEST_F(ScreenTest, ScreensOfEachShapeGetTheirOwnSettings) {
    using enum ResolutionType;
    struct Case {
        int width, height;
        float cameraSize, band;
        ResolutionType type;
    };
    // Neighbouring cases mark the limits: 2240 and 2248 pixels of height share a band but not a
    // camera size. 1440x2560 has the same shape as 1080x1920 and still gets a size of its own, so
    // the ratio alone does not decide.
    const Case cases[] = {
        {1080, 1920, 5.3f, 2, Screen_Large},     {1080, 2248, 6.3f, 1, Screen_Large},
        {1080, 2240, 5.3f, 1, Screen_Large},     {1440, 2560, 5.2f, 2, Screen_Large},
        {1000, 1800, 5.3f, 2, Screen_Large},     {700, 1190, 5.3f, 2, Screen_Small},
        {768, 1024, 5.3f, 3, Screen_Small_Ipad}, {1536, 2048, 5.3f, 3, Screen_Large_Ipad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", c.width, c.height));
        // The screen size reaches the engine through `configure`, which runs on a restart, so the
        // canvas and objects are made anew for each case.
        restartWithScreen(c.width, c.height);
        makeCanvas();
        // The three arrays differ in their first and last numbers, which end up in position x and
        // height, so either one tells which array was chosen.
        const SceneObject* fixed =
            spawn(R"({"UICanvasAdptiveCom": {}, "RectTransFixAble": {"MoreAlbeHeight": [1, 0, 0, 1],
            "CenterAlbeHeight": [2, 0, 0, 2], "ElseAlbeHeight": [3, 0, 0, 3]}})");
        const SceneObject* slide = spawn(R"({"QuibTweenRectTranPosition": {"Form": [7, 10, 5], "To": [7, 10, 5]},
            "TransformFixResAble": {"MaxFixValue": 1, "NormalFixValue": 2, "MinFixValue": 3}})");
        frames(2);
        EXPECT_EQ(Camera::main()->orthographicSize(), c.cameraSize);
        EXPECT_EQ(fixed->anchoredPosition().x, c.band);
        EXPECT_EQ(fixed->sizeDelta().y, c.band);
        // Both ends of the tween are equal, so it adds no movement of its own; the height is 10
        // plus the value for the band. The template's z of 5 ends as 0.
        EXPECT_EQ(slide->anchoredPosition3D(), Vec3(7, 10 + c.band, 0));
        EXPECT_EQ(DeviceUtil::ScreenType(), c.type);
        EXPECT_EQ(DeviceUtil::UIResolutionType768(), c.band == 3);
        EXPECT_EQ(DeviceUtil::UIResolutionType1136X640(), c.band != 3);
    }
}

TEST_F(ScreenTest, LayoutStacksActiveChildrenAndSizesItsContent) {
    struct Case {
        std::string_view settings;
        Vec2 second, third, anchor, size;
    };
    const Case cases[] = {
        {"", {0, -105}, {0, -160}, {0, 1}, {300, 262}},
        {R"("firstElementSpan": true, "Child_AlignmentV": "UpperRight")", {0, -110}, {0, -165}, {1, 1}, {300, 267}},
        {R"("Switch_Model": "Horizontal", "Child_AlignmentH": "MiddleLeft", "spacing": 0)",
         {100, 0},
         {150, 0},
         {0, 0.5f},
         {251, 200}},
        {R"("IsSelfAdaption": true)", {0, -105}, {0, -160}, {0, 1}, {500, 262}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        SceneObject* content = list(c.settings);
        // The second number is added to the height of a vertical list: 100 + 5 + 50 + 5 + 100 + 2
        // = 262, with the hidden child left out. The first is added to the width of a horizontal
        // one: 250 + 1 = 251. `firstElementSpan` puts one more spacing of 5 before the first
        // child.
        content->get<VerticalOrHorizontalLayoutLight>()->CompleteRebuild(1, 2);
        EXPECT_EQ(content->find("B")->anchoredPosition(), c.second);
        EXPECT_EQ(content->find("C")->anchoredPosition(), c.third);
        EXPECT_EQ(content->find("C")->anchorMax(), c.anchor);
        EXPECT_EQ(content->rect().size(), c.size);
    }

    SceneObject* animated = list(R"("isUseAnim": true)");
    animated->get<VerticalOrHorizontalLayoutLight>()->CompleteRebuild(0, 0);
    // With animation the new size is not there at once: the list starts from its 200 and grows to
    // 260.
    EXPECT_EQ(animated->rect().height, 200);
    wait(0.4f);
    EXPECT_EQ(animated->rect().height, 260);
}

TEST_F(ScreenTest, SmallComponentsAreSetUpByTheirTemplate) {
    SceneObject* gear = spawn(R"({"AutoRotate": {"speed": -90}})");
    SceneObject* trail =
        spawn(R"({"TrailRenderer": {}, "TrailSortingOrder": {"m_TrailRanderer": ".", "m_SortingOrder": 7}})");
    spawn(R"({"size": [6, 2], "BoxCollider": {}, "SelfAdaption": {}})");
    SceneObject* group = spawn(R"({"SingleParticleSysCtrl": {}, "children": [
        {"name": "Off", "active": false, "ParticleSystem": {"playAutomatically": false, "rate": 10}},
        {"name": "First", "ParticleSystem": {"playAutomatically": false, "rate": 10}},
        {"name": "Second", "ParticleSystem": {"playAutomatically": false, "rate": 10}}]})");
    wait(1);
    EXPECT_NEAR(gear->localRotation(), -90, 1e-3f);
    EXPECT_EQ(trail->get<Renderer>()->sortingOrder(), 7);
    // The collider takes the object's size of 6 by 2, so it reaches 3 and 1 from the centre and
    // this point lies just inside its corner.
    EXPECT_EQ(Physics::overlapPoint({2.9f, 0.9f}).size(), 1u);

    auto* effects = group->get<SingleParticleSysCtrl>();
    // The inactive child comes first but is skipped. Finding the main system does not start it;
    // `PlayAllEffect` does, and it reaches the later ones too.
    EXPECT_EQ(effects->MainParticleSystem(), group->bind<ParticleSystem>("First"));
    EXPECT_FALSE(effects->MainParticleSystem()->isPlaying());
    effects->PlayAllEffect();
    EXPECT_TRUE(group->bind<ParticleSystem>("Second")->isPlaying());
}

} // namespace
} // namespace scrapline
