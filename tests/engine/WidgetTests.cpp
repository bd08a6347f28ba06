/*
 * Drives the interface through simulated pointer input and checks which widgets hear a press, how
 * lists scroll, and how toggles, input fields, grids and drawing behave. Pointer input is queued
 * until a frame runs, so a test queues it, runs frames and then compares. The fixture's buttons
 * append their events to one shared list, which takeHeard() empties so that the next check sees
 * only new ones. Pointer positions are in pixels, sizes and scroll offsets in canvas units.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum PointerEventType;

/// The screen is 540x960, so a pixel is two canvas units.
const Vec2 middle{270, 480};

/// Lets presses through over one widget, and notes what it knew when `OnFrame` came.
class Hole : public Component, public RaycastFilter {
public:
    // A valid location is one where the widgets below this filter may be hit. Answering false
    // inside the hole lets the raycast go on to what lies behind.
    bool IsRaycastLocationValid(Vec2 screenPoint, Camera*) override {
        ++questions;
        inside = Pointer::rectContains(over, screenPoint);
        return !inside;
    }
    // Notes the answer to the latest question, so a press must be raycast before this runs, or the
    // entry would belong to an earlier press.
    void OnFrame() override {
        if (Pointer::pressedThisFrame())
            presses.push_back(inside);
    }

    Ref<SceneObject> over;
    int questions = 0;
    bool inside = false;
    std::vector<bool> presses;
};

class Tappable : public Component, public WorldPressHandler {
public:
    void OnPressReleased() override {
        ++taps;
        touches = Pointer::touchCount();
        selected = Pointer::selected();
    }

    int taps = 0, touches = 0;
    SceneObject* selected = nullptr;
};

class Widgets : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = makeCanvas();
    }

    /// A 200x200 button in the middle whose events go to `heard`.
    SceneObject* button(SceneObject* parent) {
        // The icon has an image of its own, so a press in the middle hits the child and must climb
        // to the button.
        SceneObject* made = spawn(R"({"size": [200, 200], "Image": {"color": "FF0000"}, "Button": {"pressScale": 0.8},
            "EventTrigger": {"pressScale": 0.8}, "children": [{"name": "Icon", "size": [50, 50], "Image": {}}]})",
                                  parent);
        for (const PointerEventType type : {Down, Up, Exit})
            made->get<EventTrigger>()->add(type, [this](const PointerEvent& event) { heard.push_back(event.type); });
        made->get<Button>()->onClick.add(made, [this] { heard.push_back(Click); });
        return made;
    }
    /// 800 high, over content that is 5000 high and shows its top.
    ScrollView* scrollView(const std::string& movement = "Elastic") {
        return spawn(R"({"size": [800, 800], "Image": {}, "RectMask": {},
            "ScrollView": {"content": "Content", "wheelStep": 100, "movement": ")" +
                         movement + R"("},
            "children": [{"name": "Content", "anchor": "stretchTop", "pivot": [0, 1], "size": [0, 5000],
                          "Image": {}, "Selectable": {}}]})",
                     canvas)
            ->get<ScrollView>();
    }
    // The content hangs from its top edge, so 0 shows the top, and the offset grows to 5000 - 800
    // = 4200 at the end.
    static float scrolled(const ScrollView* view) { return view->content()->anchoredPosition().y; }
    void moveTo(Vec2 point) {
        Pointer::current().moveTo(point);
        frames();
    }
    std::vector<PointerEventType> takeHeard() { return std::exchange(heard, {}); }
    static std::array<int, 3> pixel(Vec2 point) {
        const Picture picture = RenderSystem::current().capture();
        // Rows are stored from the top while points count from the bottom: in a picture 960 high,
        // y = 480 is row 479.
        const std::uint8_t* rgb =
            &picture.rgba[4 * ((picture.height - 1 - int(point.y)) * picture.width + int(point.x))];
        return {rgb[0], rgb[1], rgb[2]};
    }

    SceneObject* canvas = nullptr;
    std::vector<PointerEventType> heard;
};

class TallScreen : public Widgets {
    void configure(EngineSettings& settings) override { settings.device.screenHeight = 1200; }
};

TEST_F(TallScreen, TheCanvasHoldsItsReferenceSizeAndFollowsTheCamera) {
    EXPECT_EQ(canvas->rect().size(), Vec2(1080, 2400));
    // Its centre lies 100 units, so 50 pixels, in from both edges, at (490, 1150), and it reaches
    // 10 pixels to each side. So 490 hits and 470 misses.
    SceneObject* corner =
        spawn(R"({"anchor": "topRight", "position": [-100, -100], "size": [40, 40], "Image": {}})", canvas);

    Camera::main()->object()->position({3, 60, -10});
    EXPECT_EQ(Pointer::raycast({490, 1150}), corner) << "even before the next frame";
    EXPECT_EQ(Pointer::raycast({470, 1150}), nullptr);
}

TEST_F(Widgets, APressGoesUpFromTheWidgetHitAndClicksOnlyIfItEndsThere) {
    SceneObject* target = button(canvas);
    press(middle);
    EXPECT_EQ(Pointer::raycast(middle), target->find("Icon"));
    EXPECT_EQ(Pointer::selected(), target);
    release();
    EXPECT_THAT(takeHeard(), ElementsAre(Down, Up, Click));
    EXPECT_EQ(Pointer::touchCount(), 1) << "through the frame of the release";
    frames();
    EXPECT_EQ(Pointer::touchCount(), 0);

    drag(middle, middle + Vec2(200, 0), 0.3f);
    EXPECT_THAT(takeHeard(), ElementsAre(Down, Exit, Up));

    press(middle);
    moveTo({0, 0});
    moveTo(middle);
    release();
    EXPECT_THAT(takeHeard(), ElementsAre(Down, Exit, Up, Click)) << "it came back";

    // Only the Click is lost: the EventTrigger beside the Button goes on hearing Down and Up.
    target->get<Button>()->interactable(false);
    tap(middle);
    EXPECT_THAT(takeHeard(), ElementsAre(Down, Up));
    tap({5, 5});
    EXPECT_EQ(Pointer::selected(), nullptr);
}

TEST_F(Widgets, TapsQueuedBetweenTwoFramesAreAllDelivered) {
    button(canvas);
    Pointer& pointer = Pointer::current();
    // Each release comes before the move away, so taking the steps in order gives a full click and
    // no Exit. Using only the last position would miss the button both times.
    for (int i = 0; i < 2; ++i) {
        pointer.moveTo(middle);
        pointer.press();
        pointer.release();
        pointer.moveTo({0, 0});
    }
    frames(4);
    EXPECT_THAT(heard, ElementsAre(Down, Up, Click, Down, Up, Click));
}

TEST_F(Widgets, NothingStaysHeldWhenItIsHiddenCoveredDestroyedOrTheAppPauses) {
    SceneObject* target = button(canvas);
    press(middle);
    // Hiding ends the press with an Up at the next frame, without a Click. The later release finds
    // nothing held, though the button is visible again.
    target->active(false);
    frames();
    EXPECT_THAT(takeHeard(), ElementsAre(Down, Up));
    target->active(true);
    release();
    EXPECT_THAT(takeHeard(), IsEmpty());

    press(middle);
    engine->pause();
    engine->resume();
    release();
    EXPECT_THAT(takeHeard(), ElementsAre(Down, Up));

    press(middle);
    // The cover slides under a pointer that doesn't move. The Exit comes with the next frame, but
    // the Up waits for the release, which lands on the cover and so brings no Click.
    SceneObject* cover = spawn(R"({"anchor": "stretch", "Image": {}})", canvas);
    frames();
    EXPECT_THAT(takeHeard(), ElementsAre(Down, Exit));
    release();
    EXPECT_THAT(takeHeard(), ElementsAre(Up));

    cover->active(false);
    press(middle);
    target->destroy();
    frames();
    release();
    EXPECT_THAT(takeHeard(), ElementsAre(Down));
}

TEST_F(Widgets, WhatLiesOverAButtonDecidesWhetherItGetsThePress) {
    // A cover stops the press by its hit area, not its looks: a fully transparent image still
    // blocks. The strip lies at y 190 to 210 before its rotation and from -100 to 500 after, so it
    // blocks only if rotation counts. The masked child is 900 wide but cut to x 75 to 125, which
    // leaves the middle free.
    const struct {
        const char* cover;
        bool reaches;
    } cases[] = {
        {R"({"size": [300, 300], "Image": {"color": "00000000"}})", false},
        {R"({"size": [300, 300], "Image": {"raycastTarget": false}})", true},
        {R"({"size": [300, 300], "Image": {"enabled": false}})", true},
        {R"({"size": [300, 300], "Text": {"text": "Caption"}})", true},
        {R"({"size": [300, 300], "scale": 0, "Image": {}})", true},
        {R"({"size": [600, 20], "position": [0, 200], "rotation": 90, "Image": {}})", false},
        {R"({"CanvasGroup": {"blocksRaycasts": false}, "children": [{"name": "A", "size": [300, 300], "Image": {}}]})",
         true},
        {R"({"size": [50, 50], "position": [100, 0], "RectMask": {}, "children": [{"name": "A", "size": [900, 900], "Image": {}}]})",
         true},
    };
    button(canvas);
    for (const auto& [json, reaches] : cases) {
        SceneObject* cover = spawn(json, canvas);
        tap(middle);
        EXPECT_EQ(!takeHeard().empty(), reaches) << json;
        cover->active(false);
    }

    // Unlike a button switched off by itself, one in a disabled group doesn't even hear a Down.
    button(spawn(R"({"CanvasGroup": {"interactable": false}})", canvas));
    tap(middle);
    EXPECT_THAT(heard, IsEmpty()) << "neither the group's button nor the one behind it";
}

TEST_F(Widgets, AFilterLetsPressesThroughItsHoleAndKnowsOfThemInTheirFrame) {
    SceneObject* target = button(canvas);
    button(canvas)->anchoredPosition({0, 400});
    Hole* hole = spawn(R"({"children": [{"name": "Shade", "size": [3000, 3000], "Image": {}}]})", canvas)->add<Hole>();
    hole->over = target;

    moveTo(middle);
    frames(5);
    EXPECT_EQ(hole->questions, 0) << "without a press nothing is raycast";

    tap(middle + Vec2(0, 200));
    EXPECT_THAT(takeHeard(), IsEmpty());
    // The press and the move away are queued together, so the filter has to be asked about the
    // point of the press, not the latest one.
    Pointer::current().moveTo(middle);
    Pointer::current().press();
    moveTo({0, 0});
    EXPECT_THAT(takeHeard(), ElementsAre(Down));
    release();

    spawn(R"({"anchor": "stretch", "Image": {}})", canvas);
    tap(middle);
    EXPECT_THAT(hole->presses, ElementsAre(false, true, true));

    // The last answer was true, and only a new question can change it. The false recorded here
    // means that the hole was asked about the opener's press too.
    hole->object()->active(false);
    SceneObject* opener = button(canvas);
    opener->anchoredPosition({0, -400});
    opener->get<EventTrigger>()->add(Down, [&](const PointerEvent&) { hole->object()->active(true); });
    tap(screenPoint(opener));
    EXPECT_THAT(hole->presses, ElementsAre(false, true, true, false)) << "the press that shows it is not in its hole";
}

TEST_F(Widgets, ADragTakesThePressFromAButtonInAListButATremblingFingerDoesNot) {
    ScrollView* view = scrollView();
    SceneObject* target = button(view->content());
    target->position(canvas->position());

    drag(middle, middle + Vec2(3, 5), 0.2f);
    EXPECT_THAT(takeHeard(), ElementsAre(Down, Up, Click));
    EXPECT_EQ(scrolled(view), 0);

    // Thirty pixels turn the press into a drag: the button gets its Up at once and no Click. The
    // content moves the full 60 units, with nothing lost to the distance a drag needs to begin.
    press(middle);
    moveTo(middle + Vec2(0, 30));
    EXPECT_THAT(takeHeard(), ElementsAre(Down, Up));
    EXPECT_NEAR(scrolled(view), 60, 0.1f) << "the content stays under the finger";
    wait(0.3f);
    release();
    wait(0.5f);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_NEAR(scrolled(view), 60, 0.1f) << "a finger that had come to rest flings nothing";
}

TEST_F(Widgets, AFlickGlidesOnUnscaledTimeUntilItRestsOrIsCaught) {
    ScrollView* view = scrollView();
    Time::timeScale(0);
    // 100 pixels are 200 units, in 0.2 s a speed of about 1000. Of the 700 units at rest, 200 come
    // from the drag and some 500 from the glide.
    drag(middle, middle + Vec2(0, 100), 0.2f);
    EXPECT_NEAR(view->velocity().y, 1000, 100);
    wait(3);
    EXPECT_NEAR(scrolled(view), 700, 60);
    EXPECT_EQ(view->velocity(), Vec2(0));

    drag(middle, middle + Vec2(0, 100), 0.2f);
    // Read while the list still glides; the equality below holds only if the press stops it before
    // it moves on.
    const float caughtAt = scrolled(view);
    tap(middle);
    wait(1);
    EXPECT_EQ(scrolled(view), caughtAt);
}

TEST_F(Widgets, AnElasticEndGivesAndSpringsBackAndAClampedOneHolds) {
    ScrollView* view = scrollView();
    press(middle);
    // The finger pulls 300 units past the top, and the content follows by only 50 to 200.
    // Returning to the start gives 0 again, so the give depends on the finger's distance and
    // doesn't add up.
    moveTo(middle - Vec2(0, 150));
    EXPECT_THAT(scrolled(view), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    moveTo(middle);
    EXPECT_NEAR(scrolled(view), 0, 0.1f);
    moveTo(middle - Vec2(0, 150));
    release();
    wait(1);
    EXPECT_EQ(scrolled(view), 0);

    // Normalized y is 1 at the top and 0 at the end, so 0.1 is 0.9 * 4200 = 3780. The drag adds
    // 300, and its speed carries the list on to the end, where it must rest exactly.
    view->normalizedPosition({0, 0.1f});
    drag(middle, middle + Vec2(0, 150), 0.07f);
    wait(2);
    EXPECT_EQ(scrolled(view), 4200);
    EXPECT_EQ(view->velocity(), Vec2(0));

    view = scrollView("Clamped");
    // A report above 1 would mean that the content had gone past its top, even for one frame.
    view->onValueChanged.add(view, [](Vec2 position) { EXPECT_LE(position.y, 1); });
    view->content()->anchoredPosition({0, 300});
    drag(middle, middle - Vec2(0, 100), 0.07f);
    wait(0.2f);
    EXPECT_EQ(scrolled(view), 0);
    EXPECT_EQ(view->velocity(), Vec2(0));
}

TEST_F(Widgets, TheWheelAndCodeMoveAScrollViewWhichReportsOnlyRealMoves) {
    ScrollView* view = scrollView();
    std::vector<float> reported;
    view->onValueChanged.add(view, [&](Vec2 position) { reported.push_back(position.y); });
    // The canvas follows the camera, so the content moves in the world without scrolling. Only the
    // later jump to 2100 of 4200 may be reported, once, as 0.5.
    for (int step = 1; step <= 5; ++step) {
        Camera::main()->object()->position({0, step * 12.3f, 0});
        frames();
    }
    view->content()->anchoredPosition({0, 2100});
    frames(3);
    EXPECT_THAT(reported, ElementsAre(0.5f));

    moveTo(middle);
    // Three steps of 100 units lead from 2100 to 2400. The 100 steps back are worth 10000 units
    // and stop at 0, without the give of a dragged list.
    Pointer::current().scroll(-3);
    wait(1);
    EXPECT_NEAR(scrolled(view), 2400, 0.01f);
    Pointer::current().scroll(100);
    wait(1);
    EXPECT_EQ(scrolled(view), 0);
    EXPECT_EQ(view->velocity(), Vec2(0));
    EXPECT_LE(std::ranges::max(reported), 1) << "the wheel never pulls past an end";

    spawn(R"({"anchor": "stretch", "Image": {}})", canvas)->add<Hole>()->over = view->object();
    Pointer::current().scroll(-3);
    wait(1);
    EXPECT_EQ(scrolled(view), 0) << "a hole lets only presses through";
}

TEST_F(Widgets, AScrollViewRefusesContentThatDoesNotLieBelowIt) {
    // The paths name the view itself and its parent. The reference stays empty, and two frames log
    // the problem only once.
    for (const std::string content : {".", ".."}) {
        SceneObject* holder = spawn(
            R"({"children": [{"name": "View", "size": [800, 800], "ScrollView": {"content": ")" + content + "\"}}]}");
        frames(2);
        EXPECT_FALSE(holder->find("View")->get<ScrollView>()->content()) << content;
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("content of a ScrollView"))) << content;
    }
}

TEST_F(Widgets, APressReachesAColliderUnderTheInterfaceUnlessItBecomesADrag) {
    ScrollView* view = scrollView();
    SceneObject* ball = spawn(R"({"RigidBody": {"kinematic": true}, "CircleCollider": {"radius": 0.5}})");
    const Tappable* tappable = ball->add<Tappable>();
    frames(2);
    const auto onScreen = [](float x) { return Camera::main()->worldToScreen({x, 0}); };

    // The list lies over the ball and takes the selection, yet the ball's handler runs too, at the
    // release and not at the press.
    press(middle);
    EXPECT_EQ(tappable->taps, 0);
    release();
    EXPECT_EQ(tappable->taps, 1);
    EXPECT_EQ(tappable->touches, 1);
    EXPECT_EQ(tappable->selected, view->content());

    tap(onScreen(0.6f));
    EXPECT_EQ(tappable->taps, 2) << "a near miss counts";
    // None of these three adds a tap: one unit from the centre is too far for a radius of 0.5, the
    // drag becomes a scroll, and a collider switched off during the press has lost it even if it
    // is back before the release.
    tap(onScreen(1));
    drag(middle, middle + Vec2(0, 30), 0.2f);
    press(middle);
    ball->get<Collider>()->enabled(false);
    frames();
    ball->get<Collider>()->enabled(true);
    release();
    EXPECT_EQ(tappable->taps, 2);
}

TEST_F(Widgets, AGroupKeepsOneToggleOnAndALoneToggleFlips) {
    SceneObject* group = spawn(R"({"ToggleGroup": {}, "children": [
        {"name": "A", "size": [99, 99], "Image": {}, "Toggle": {"group": "..", "isOn": true, "graphic": "On"}, "children": [{"name": "On"}]},
        {"name": "B", "size": [99, 99], "position": [200, 0], "Image": {}, "Toggle": {"group": ".."}},
        {"name": "C", "size": [99, 99], "position": [400, 0], "Image": {}, "Toggle": {}}]})",
                               canvas);
    std::string changes;
    for (Toggle* toggle : group->getInChildren<Toggle>())
        toggle->onValueChanged.add(toggle,
                                   [&, toggle](bool on) { changes += toggle->object()->name() + (on ? "+" : "-"); });

    // B turns A off before it goes on itself, and its second tap changes nothing, as the group
    // keeps one on. C belongs to no group, so its second tap turns it off.
    for (const char* name : {"B", "B", "C", "C"})
        tap(screenPoint(group->find(name)));
    EXPECT_EQ(changes, "A-B+B+C+C-");
    EXPECT_FALSE(group->find("A/On")->active());

    group->active(false);
    group->bind<Toggle>("A")->isOn(true);
    EXPECT_FALSE(group->bind<Toggle>("B")->isOn()) << "also on a hidden page";
    EXPECT_TRUE(group->find("A/On")->active());
}

TEST_F(Widgets, AnInputFieldTakesWholeCharactersWhileItIsSelected) {
    SceneObject* box = spawn(R"({"size": [400, 100], "Image": {},
        "InputField": {"textWidget": "Text", "placeholder": "Hint", "characterLimit": 4},
        "children": [{"name": "Text", "Text": {}}, {"name": "Hint"}]})",
                             canvas);
    Pointer& pointer = Pointer::current();
    pointer.type("lost");
    tap(middle);
    // The line break is dropped, the limit of four leaves a, б, в and 日, and the backspace takes
    // all three bytes of 日. Input before the first tap or after the tap outside is ignored.
    pointer.type("a\nбв日本");
    pointer.backspace();
    frames();
    tap({5, 5});
    pointer.backspace();
    frames();

    EXPECT_EQ(box->get<InputField>()->text(), "aбв");
    EXPECT_EQ(box->bind<Text>("Text")->text(), "aбв");
    EXPECT_FALSE(box->find("Hint")->active());
    box->get<InputField>()->text("");
    EXPECT_TRUE(box->find("Hint")->active());
}

TEST_F(Widgets, ClicksFasterThanTheFramesDoNotPileUp) {
    button(canvas);
    Pointer& pointer = Pointer::current();
    // Five clicks are queued for each frame, 1000 over 200 frames. Some may be dropped, but only
    // whole, or the counts of Down and Click would differ.
    for (int click = 0; click < 1000; ++click) {
        pointer.moveTo(middle);
        pointer.press();
        pointer.moveTo(middle);
        pointer.release();
        if (click % 5 == 0)
            frames();
    }
    wait(1);
    EXPECT_GE(std::ranges::count(heard, Click), 100);
    EXPECT_EQ(std::ranges::count(heard, Down), std::ranges::count(heard, Click));

    heard.clear();
    wait(1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Widgets, AGridCentresItsActiveChildrenAndASliderFillsItsImage) {
    // Two cells and a gap take 220 of the 230 units; a third would need 340. The inactive child
    // gets no cell, so C is alone and centred in row two. Its cell's middle is (0, 115), and with
    // the pivot in the lower left corner its position is (-50, 90).
    SceneObject* grid = spawn(R"({"size": [230, 400], "GridLayout": {"cellSize": [100, 50], "spacing": [20, 10]},
        "Slider": {"value": 0.25, "fill": "A"},
        "children": [{"name": "A", "Image": {}}, {"name": "Off", "active": false}, {"name": "B"}, {"name": "C", "pivot": [0, 0]}]})",
                              canvas);
    frames();
    EXPECT_EQ(Vec2(grid->find("A")->localPosition()), Vec2(-60, 175));
    EXPECT_EQ(Vec2(grid->find("B")->localPosition()), Vec2(60, 175));
    EXPECT_EQ(Vec2(grid->find("C")->localPosition()), Vec2(-50, 90));
    // This width holds more columns than a 32-bit int can count (1e15 / 120) and still has to give
    // one row, where C's lower edge is at 200 - 50 = 150.
    grid->sizeDelta({1e15f, 400});
    frames();
    EXPECT_EQ(grid->find("C")->localPosition().y, 150) << "all in the first row";

    EXPECT_EQ(grid->bind<Image>("A")->fillAmount(), 0.25f);
    grid->get<Slider>()->value(7);
    EXPECT_EQ(grid->get<Slider>()->value(), 1);
}

TEST_F(Widgets, AGridCanRiseFromTheBottom) {
    // One column is set though two would fit. A takes the bottom at -200 + 25 = -175, and B lies
    // 50 + 10 higher.
    SceneObject* grid = spawn(R"({"size": [230, 400],
        "GridLayout": {"cellSize": [100, 50], "spacing": [20, 10], "columns": 1, "fromBottom": true},
        "children": [{"name": "A"}, {"name": "B"}]})",
                              canvas);
    frames();
    EXPECT_EQ(Vec2(grid->find("A")->localPosition()), Vec2(0, -175));
    EXPECT_EQ(Vec2(grid->find("B")->localPosition()), Vec2(0, -115));
}

TEST_F(Widgets, TheCanvasDrawsInOrderThroughMasksAndGroups) {
    needGraphics();
    // In pixels the mask reaches 50 from the middle, and Green 150 sideways but 10 up. So 40 up
    // shows red at half strength, 60 up is outside the mask, and the middle is green, as the later
    // sibling covers Red despite its sorting order of 9.
    spawn(R"({"anchor": "stretch", "Image": {"color": "000000"}, "children": [
        {"name": "Mask", "size": [200, 200], "RectMask": {}, "CanvasGroup": {"alpha": 0.5}, "children": [
            {"name": "Red", "size": [900, 900], "Image": {"color": "FF0000", "sortingOrder": 9}}]},
        {"name": "Green", "size": [600, 40], "Image": {"color": "00FF00"}}]})",
          canvas);
    frames();
    const auto half = testing::AllOf(testing::Gt(120), testing::Lt(135));
    EXPECT_THAT(pixel(middle + Vec2(0, 40)), ElementsAre(half, 0, 0));
    EXPECT_THAT(pixel(middle + Vec2(0, 60)), ElementsAre(0, 0, 0));
    EXPECT_THAT(pixel(middle), ElementsAre(0, 255, 0));
    EXPECT_THAT(pixel(middle + Vec2(120, 0)), ElementsAre(0, 255, 0)) << "the mask ends with its branch";

    canvas->child(0)->bind("Mask/Red")->add<CanvasGroup>()->drawnOnTop = true;
    EXPECT_THAT(pixel(middle), ElementsAre(255, 0, 0)) << "over its later sibling, and not faded";
    EXPECT_THAT(pixel(middle + Vec2(0, 60)), ElementsAre(255, 0, 0)) << "nor cut";
}

TEST_F(Widgets, AHeldButtonSinksAboutItsCentreOnlyInThePicture) {
    needGraphics();
    SceneObject* backdrop = spawn(R"({"anchor": "stretch", "Image": {"color": "0000FF"}, "Button": {}})", canvas);
    SceneObject* target = button(canvas);
    // With the pivot in the corner, shrinking about it would leave leftRim red. About the centre,
    // 0.8 brings both edges from 50 to 40 pixels, so the rims at 45 turn blue. The point at 35
    // stays red only if the pressScales of Button and EventTrigger don't multiply: 0.64 would give
    // 32.
    target->pivot({0, 0});
    target->anchoredPosition({-100, -100});
    const Vec2 leftRim = middle - Vec2(45, 0), rightRim = middle + Vec2(45, 0);

    press(rightRim);
    frames(3);
    EXPECT_THAT(pixel(leftRim), ElementsAre(0, 0, 255));
    EXPECT_THAT(pixel(rightRim), ElementsAre(0, 0, 255));
    EXPECT_THAT(pixel(middle + Vec2(35, 0)), ElementsAre(255, 0, 0));
    // The pointer is now outside the drawn button, but the hit area keeps its size, so no Exit
    // comes and the release clicks.
    EXPECT_EQ(target->localScale(), Vec3(1));
    EXPECT_EQ(target->anchoredPosition(), Vec2(-100));
    release();
    EXPECT_THAT(heard, ElementsAre(Down, Up, Click));
    wait(0.2f);
    EXPECT_THAT(pixel(rightRim), ElementsAre(255, 0, 0));

    press({2, 2});
    EXPECT_EQ(Pointer::selected(), backdrop);
    EXPECT_THAT(pixel({2, 2}), ElementsAre(0, 0, 255));
}

} // namespace
} // namespace scrapline
