/*
 * Checks easing shapes, curves, tweens, clips and animators by advancing an engine through set
 * times and reading what moved, which events were raised and what was logged. The clip tests build
 * an object from JSON with make(), which also attaches a Listener, so that events in a clip can
 * call its "hear" method by name. Expected positions follow from the time passed, and so they
 * depend on the exact waits between the checks.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace scrapline {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Records the texts of clip events in the order they arrive. The text is stored before onHear
// runs, so a callback that looks at heard already counts the current event.
struct Listener : Component {
    void describe(Description& description) override {
        description.method("hear", [this](const std::string& text) {
            heard.push_back(text);
            if (onHear)
                onHear();
        });
    }
    // Empties the record as it returns it, so a later check sees only events raised since this
    // one.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void()> onHear;
};

using TweenTest = EngineTest;

class ClipTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The events are listed out of time order on purpose of the checks, which expect start,
        // middle, end. x runs from 0 to 30 in one second, so x divided by 30 is the clip's time.
        writeResource("Clips/TestSlide.json", R"({"tracks": [{"property": "x", "keys": [[0, 0], [1, 30]]}],
            "events": [{"time": 1, "function": "hear", "text": "end"}, {"time": 0, "function": "hear", "text": "start"},
                       {"time": 0.5, "function": "hear", "text": "middle"}]})");
    }
    template <class Player>
    Player* make(std::string_view json) {
        // A further make() redirects object and listener to the new object; the earlier one is not
        // destroyed here.
        object = spawn(json);
        listener = object->add<Listener>();
        return object->get<Player>();
    }
    float x() const { return object->anchoredPosition().x; }

    SceneObject* object = nullptr;
    Listener* listener = nullptr;
};

TEST(Ease, EveryShapeRunsFromZeroToOneWithoutAJump) {
    // The loop relies on OutBounce having the highest value in Ease and on there being no gaps
    // below it. A shape added after it would go untested.
    for (int index = 0; index <= static_cast<int>(Ease::OutBounce); ++index) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = applyEase(static_cast<Ease>(index), static_cast<float>(step) / 1000);
            // last starts at 0, so step 0 also proves that the shape begins near zero. With 1000
            // steps, a change above 0.02 in one of them counts as a jump.
            ASSERT_NEAR(value, last, 0.02f) << "ease " << index << " at step " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
    // Half cubed is 0.125. OutBack has to overshoot its target before it settles at 1.
    EXPECT_FLOAT_EQ(applyEase(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_GT(applyEase(Ease::OutBack, 0.6f), 1.05f);
}

TEST(Curve, EasesEachStretchHoldsItsEndsAndRefusesBadKeys) {
    LogCapture log;
    StoreContext context;
    Curve curve;
    // A key's ease shapes the stretch that leads to it. At time 2, halfway from 4 down to 0,
    // InQuad has covered a quarter of the way and gives 3, where a linear stretch would give 2.
    // Times outside the keys hold the end values, 2 and 0.
    Stored<Curve>::load(curve, *Json::parse(R"([[0, 2], [1, 4], [3, 0, "InQuad"]])"), context);
    for (const auto& [time, value] : {std::pair{-1.0f, 2.0f}, {0.5f, 3}, {1, 4}, {2, 3}, {9, 0}})
        EXPECT_FLOAT_EQ(curve.evaluate(time), value) << time;
    EXPECT_THAT(log.takeProblems(), IsEmpty());

    // In turn: times that run backward, a key without a value, an unknown ease and an object in
    // place of the list. One report is expected for each.
    for (const char* bad : {"[[1, 0], [0, 1]]", "[[0]]", R"([[0, 1, "Wobble"]])", "{}"}) {
        Stored<Curve>::load(curve, *Json::parse(bad), context);
        EXPECT_EQ(log.takeProblems().size(), 1u) << bad;
    }
}

TEST_F(TweenTest, EndsOnTimeAndOneStartedByItWaitsForTheNextFrame) {
    SceneObject* object = spawn(R"({"position": [10, 0], "rotation": 350})");
    int followerSteps = 0;
    // The follower has no duration and starts inside the completion callback. It must not step in
    // that same frame, and it steps exactly once in the frames after it.
    const Tween move = Tween::localPosition(object, {50, 0, 0}, 1).onComplete([&] {
        Tween::run(object, 0, [&](float) { ++followerSteps; });
    });
    Tween::localRotation(object, 10, 1).ease(Ease::Linear);
    wait(0.5f);
    // Halfway through, the default ease has covered three quarters of the way from 10 to 50, which
    // is 40; a linear move would be at 30. The turn from 350 to 10 takes the short way and passes
    // 0.
    EXPECT_NEAR(object->localPosition().x, 40, 1e-3f);
    EXPECT_NEAR(deltaAngle(0, object->localRotation()), 0, 1e-3f);
    wait(0.5f);
    EXPECT_EQ(object->localPosition().x, 50);
    EXPECT_FALSE(move.playing());
    EXPECT_EQ(followerSteps, 0);
    frames(3);
    EXPECT_EQ(followerSteps, 1);
}

TEST_F(TweenTest, GoesQuietWhenKilledOrWhenItsOwnerIsDestroyed) {
    SceneObject* owner = spawn("{}");
    int steps = 0, completions = 0;
    const auto held = std::make_shared<int>();
    const auto start = [&](Owner by) {
        return Tween::run(by, 1, [&steps, held](float) { ++steps; }).onComplete([&] { ++completions; });
    };
    const Tween owned = start(owner), killed = start(nullptr);
    // The callback holds a handle to its own tween. If handles owned the callbacks, this would be
    // a cycle and held would never be released.
    killed.onUpdate([killed] { killed.kill(); });
    frames(2);
    owner->destroy();
    wait(2);
    // Three steps belong to the owned tween and one to the other, which its first onUpdate kills.
    EXPECT_EQ(steps, 3 + 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(owned.playing());
    EXPECT_EQ(held.use_count(), 1) << "their handles do not keep the callbacks";
}

TEST_F(TweenTest, OverlappingShakesAndAMoveMeanwhileLeaveNoOffset) {
    SceneObject* camera = spawn(R"({"position": [1, 2, -10]})");
    const auto shake = [&] { Tween::shakePosition(camera, 0.2f, {0.05f, 0.05f, 0}, 10, 90, true); };
    shake();
    frames(2);
    EXPECT_THAT(distance(camera->position(), Vec3(1, 2, -10)), AllOf(testing::Gt(0.005f), testing::Le(0.05f)));
    // The second shake starts while the first has the camera displaced. If it took that position
    // for the resting place, an offset would remain at the end.
    shake();
    frames(2);
    // The move has to survive as well, so a shake may take back only its own offset and not
    // restore the position it began with.
    camera->position({1, 30, -10});
    wait(0.5f);
    EXPECT_EQ(camera->position(), Vec3(1, 30, -10));
}

TEST_F(ClipTest, RaisesEachEventOnceForwardAndBackward) {
    auto* animation = make<Animation>(R"({"Animation": {"clips": {"Slide": "Clips/TestSlide"}}})");
    animation->play();
    wait(0.5f);
    animation->play("Slide");
    EXPECT_NEAR(x(), 15, 1e-3f) << "a playing clip goes on";
    wait(0.5f);
    EXPECT_EQ(x(), 30);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_THAT(listener->take(), ElementsAre("start", "middle", "end"));

    // Played backward from time 1, the clip does not raise the event at 1 again. One frame of five
    // seconds crosses the whole clip and still raises the other two, the later one first.
    animation->state("Slide")->time = 1;
    animation->state("Slide")->speed = -1;
    animation->play();
    engine->frame(5);
    EXPECT_EQ(x(), 0);
    EXPECT_THAT(listener->take(), ElementsAre("middle", "start"));
}

TEST_F(ClipTest, AnEndEventMayPlayAgainOrHideTheObjectWhichStopsTheClip) {
    auto* animation = make<Animation>(R"({"Animation": {"clips": {"Blink": {"length": 0.1,
        "events": [{"time": 0.1, "function": "hear"}]}}}})");
    // The first two events play the clip again and leave the object active. The third also calls
    // play(), but then hides the object, which ends the clip; showing it again does not resume it,
    // so the count stays at 3.
    listener->onHear = [&] {
        animation->play();
        object->active(listener->heard.size() < 3);
    };
    animation->play();
    wait(1);
    object->active(true);
    wait(1);
    EXPECT_EQ(listener->heard.size(), 3u);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(ClipTest, ALoopMissesNoEventInALongFrame) {
    make<Animation>(R"({"Animation": {"playAutomatically": true, "clips": {"Tick": {"length": 0.5, "loop": true,
        "events": [{"time": 0, "function": "hear", "text": "a"}, {"time": 0.5, "function": "hear", "text": "b"}]}}}})");
    // The two frames add up to 1.7 seconds. The clip starts with a, and at 0.5, 1.0 and 1.5 it
    // raises the b of the ending turn before the a of the next, which makes seven events.
    engine->frame(0.5f);
    engine->frame(1.2f);
    EXPECT_THAT(listener->take(), ElementsAre("a", "b", "a", "b", "a", "b", "a"));
}

TEST_F(ClipTest, BlendsNumbersAndColoursAndSwitchesTheRest) {
    auto* animation = make<Animation>(R"({"CanvasGroup": {}, "children": [{"name": "Icon", "Image": {}}],
        "Animation": {"clips": {"All": {"tracks": [
            {"property": "CanvasGroup.alpha", "keys": [[0, 0], [1, 1]]},
            {"property": "CanvasGroup.interactable", "keys": [[0, true], [0.4, false]]},
            {"path": "Icon", "property": "scale", "keys": [[0, 0], [1, [2, 4]]]},
            {"path": "Icon", "property": "color", "keys": [[0, "000000"], [1, "FF0000"]]},
            {"path": "Icon", "property": "Image.sprite", "keys": [[0, "Sprites/Icons/coin"], [0.6, "Sprites/Icons/gear"]]},
            {"path": "Icon", "property": "Image.enabled", "keys": [[0, true], [0.4, false]]}]}}}})");
    const auto* icon = object->bind<Image>("Icon");
    animation->play();
    // At 0.5 numbers and colours are halfway. The flags have switched at their 0.4 keys, and the
    // sprite is still the coin because its next key is at 0.6.
    wait(0.5f);
    EXPECT_NEAR(object->get<CanvasGroup>()->alpha, 0.5f, 1e-4f);
    EXPECT_FALSE(object->get<CanvasGroup>()->interactable);
    EXPECT_LT(distance(icon->object()->localScale(), Vec3(1, 2, 1)), 1e-3f);
    EXPECT_NEAR(icon->color().r, 0.5f, 1e-4f);
    EXPECT_EQ(icon->sprite()->name, "coin");
    EXPECT_FALSE(icon->running());

    // The tracks for Icon lose their target in mid-clip, and the alpha track must still reach its
    // end.
    icon->object()->destroy();
    wait(0.5f);
    EXPECT_EQ(object->get<CanvasGroup>()->alpha, 1) << "the other tracks outlive a destroyed target";
}

TEST_F(ClipTest, MistakesAreErrorsThatNameTheirTemplateAndCause) {
    // A clip may be a path or an object written in place, and both kinds are pasted into the same
    // template. ElementsAre takes exactly one report, so a mistake must not be logged again in the
    // second frame.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Clips/Nowhere")", "Clips/Nowhere"},
        {R"({"tracks": [{"path": "Lost/Child", "property": "x", "keys": [[0, 0]]}]})", "Lost/Child"},
        {R"({"tracks": [{"property": "wobble", "keys": [[0, 0]]}]})", "wobble"},
        {R"({"tracks": [{"property": "Image.glow", "keys": [[0, 0]]}]})", "Image.glow"},
        {R"({"tracks": [{"property": "Slider.value", "keys": [[0, 0]]}]})", "Slider.value"},
        {R"({"tracks": [{"property": "Image.sprite", "keys": [[0, "Sprites/none"]]}]})", "Sprites/none"},
        {R"({"length": 0.1, "events": [{"time": 1, "function": "hear"}]})", "last event"},
        {R"({"events": [{"function": "deaf"}]})", "deaf"},
    };
    for (const auto& [clip, cause] : cases) {
        make<Animation>(R"({"Image": {}, "Animation": {"clips": {"Bad": )" + clip + "}}}")->play();
        frames(2);
        EXPECT_THAT(log.takeProblems(), ElementsAre(AllOf(HasSubstr("Test"), HasSubstr(cause))));
    }
    // This uses the object of the last loop pass; an unknown clip name makes play() return false
    // and leaves one report.
    EXPECT_FALSE(object->get<Animation>()->play("Missing"));
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("Missing")));
}

TEST_F(ClipTest, AnimatorLeadsOnToItsNextStateAndStartsOverWhenEnabled) {
    // At speed 2 the one-second clip is over after half a second, and next leads back to idle. The
    // check on x right after make() shows that the default state is applied without waiting for a
    // frame.
    auto* animator = make<Animator>(R"({"Animator": {"defaultState": "idle", "states": {
        "open": {"clip": "Clips/TestSlide", "speed": 2, "next": "idle"},
        "idle": {"clip": {"tracks": [{"property": "x", "keys": [[0, -1]]}]}}}}})");
    EXPECT_EQ(x(), -1);
    animator->play("open");
    wait(0.5f);
    EXPECT_THAT(listener->take(), ElementsAre("start", "middle", "end"));
    EXPECT_EQ(animator->currentState(), "idle");

    // Starting at 0.5 applies x = 15 at once. Disabling and enabling the object drops the open
    // state and returns to idle at -1.
    animator->play("open", 0.5f);
    EXPECT_EQ(x(), 15);
    object->active(false);
    object->active(true);
    EXPECT_EQ(x(), -1);
}

TEST_F(ClipTest, AnimatorRunsHoldsAndReversesByItsSpeedParameter) {
    auto* animator =
        make<Animator>(R"({"Animator": {"states": {"slide": {"clip": "Clips/TestSlide", "speedParameter": "s"}}}})");
    // At speed 0 the clip holds at its first key. Once the speed is 1 it runs through, and the
    // start event is still heard exactly once.
    animator->setFloat("s", 0);
    wait(0.5f);
    EXPECT_EQ(x(), 0);
    animator->setFloat("s", 1);
    wait(2);
    EXPECT_THAT(listener->take(), ElementsAre("start", "middle", "end"));

    // With a negative speed the clip begins at its end, so after 0.2 seconds x is 30 times 0.8, or
    // 24. Playing the running state by name does not start it over: another 0.2 seconds give 18
    // and not 24 again.
    animator->setFloat("s", -1);
    animator->play("");
    wait(0.2f);
    EXPECT_NEAR(x(), 24, 1e-3f);
    animator->play("slide");
    wait(0.2f);
    EXPECT_NEAR(x(), 18, 1e-3f);
}

} // namespace
} // namespace scrapline
