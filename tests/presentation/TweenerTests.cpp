/*
 * Spawns objects from JSON with one or more tweeners on them, steps the clock by hand and compares
 * the object's position, scale, rotation or colour with values worked out beforehand. Tweeners are
 * started by themselves on spawning, by a message or by a direct call, and completion is observed
 * through `OnComplete` or a wired `OnCompleted` entry. Expected values sit at fractions of the
 * duration, so they depend on the fixture's `wait` advancing time by the amount asked.
 */
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "presentation/QuibTweenAlpha.h"
#include "presentation/QuibTweenLocalRotation.h"
#include "presentation/QuibTweenTextAlpha.h"
#include "tests/presentation/PresentationTest.h"

#include <fmt/core.h>

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

using TweenerTest = PresentationTest;

// The object stands at x = 30, off the path from 0 to 10, which shows where a style begins.
// `PingPong` sets out from the object's own place: forward it goes 30, 20, 10 in the first second
// and swings between 10 and 0 after that. The other styles jump to an end of the path at once.
// `Repeatedly` goes out and back a single time and then rests, without reporting completion.
TEST_F(TweenerTest, EachStyleTakesItsOwnCourseInBothDirections) {
    struct Case {
        std::string_view style;
        bool forward;
        /// At the start and after each half second.
        std::vector<float> course;
        int completions;
    };
    const Case cases[] = {
        {"Once", true, {0, 5, 10, 10, 10, 10}, 1},    {"Once", false, {10, 5, 0, 0, 0, 0}, 1},
        {"Loop", true, {0, 5, 0, 5, 0, 5}, 0},        {"Loop", false, {10, 5, 10, 5, 10, 5}, 0},
        {"Repeatedly", true, {0, 5, 10, 5, 0, 0}, 0}, {"Repeatedly", false, {10, 5, 0, 5, 10, 10}, 0},
        {"PingPong", true, {30, 20, 10, 5, 0, 5}, 0}, {"PingPong", false, {30, 15, 0, 5, 10, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.style, c.forward ? "forward" : "in reverse"));
        SceneObject* object = spawn(fmt::format(
            R"({{"position": [30, 0], "QuibTweenPosition": {{"To": [10, 0], "IsStartRun": false, "style": "{}"}}}})",
            c.style));
        int completions = 0;
        object->get<BaseTweener>()->OnComplete = [&] { ++completions; };
        frames();
        object->sendMessage(c.forward ? "PlayForward" : "PlayReverse");

        // The first sample is taken before time moves, so entry i of the course belongs to i * 0.5
        // seconds.
        std::vector<float> course{object->localPosition().x};
        while (course.size() < c.course.size()) {
            wait(0.5f);
            course.push_back(object->localPosition().x);
        }
        EXPECT_THAT(course, Pointwise(FloatNear(1e-3f), c.course));
        EXPECT_EQ(completions, c.completions);
        object->destroy();
    }
}

TEST_F(TweenerTest, EveryMemberPlaysItsOwnValueOnItsFirstFrame) {
    // `InQuad` squares the elapsed share: half way gives 0.5 * 0.5 * 0.8 = 0.2. The further second
    // overshoots the end, where the alpha must rest at exactly 0.8 with the red untouched.
    const std::string fade = R"({"StartAlpha": 0, "EndAlpha": 0.8, "easeStyle": "InQuad"})";
    for (const char* pair :
         {R"("Image": {"color": "FF0000"}, "QuibTweenAlpha")", R"("Text": {"color": "FF0000"}, "QuibTweenTextAlpha")",
          R"("SpriteRenderer": {"color": "FF0000"}, "QuibTweenSpriteAlpha")"}) {
        const auto* renderer = spawn(fmt::format("{{{}: {}}}", pair, fade))->get<Renderer>();
        wait(0.5f);
        EXPECT_NEAR(renderer->color().a, 0.2f, 1e-4f) << pair;
        wait(1);
        EXPECT_EQ(renderer->color(), (Color{1, 0, 0, 0.8f})) << pair;
    }

    // Three tweeners share one object without disturbing each other. After one of two seconds each
    // is half way: green 0.5, scale (1 + 3) / 2 = 2, and local x 2, which the parent at 100 turns
    // into world x 102.
    SceneObject* object = spawn(R"({"SpriteRenderer": {}, "QuibTweenSpriteColor": {"EndColor": "00FF00", "durtion": 2},
        "QuibTweenScale": {"formScale": 1, "toScale": 3, "animTime": 2},
        "QuibTweenLocalPosition": {"Form": [0, 2], "To": [4, 2], "MoveTime": 2}})",
                                spawn(R"({"position": [100, 0]})"));
    wait(1);
    EXPECT_NEAR(object->get<Renderer>()->color().g, 0.5f, 1e-4f);
    EXPECT_THAT(object->localScale(), IsAt(Vec3(2)));
    EXPECT_THAT(object->position(), IsAt(Vec3(102, 2, 0)));
}

TEST_F(TweenerTest, SlidesAndSingleScalingsIgnoreTheTimeScale) {
    Time::timeScale(2);
    SceneObject* slide = spawn(R"({"QuibTweenRectTranPosition": {"To": [10, 0], "style": "Repeatedly"}})");
    SceneObject* once = spawn(R"({"QuibTweenScale": {"toScale": 10}})");
    SceneObject* loop = spawn(R"({"QuibTweenScale": {"toScale": 10, "style": "Loop"}})");
    // `wait` counts unscaled seconds. The slide and the single scaling reach 10 * 0.2 = 2, while
    // the looping one runs at double speed and reaches 4.
    wait(0.2f);
    EXPECT_NEAR(slide->anchoredPosition().x, 2, 1e-3f);
    EXPECT_NEAR(once->localScale().x, 2, 1e-3f);
    EXPECT_NEAR(loop->localScale().x, 4, 1e-3f);
    wait(1);
    // The way out ended at 1 s; the remaining 0.2 s count double on the way back, so x = 10 - 10 *
    // 0.4 = 6.
    EXPECT_NEAR(slide->anchoredPosition().x, 6, 1e-3f) << "the way back is on scaled time";
}

TEST_F(TweenerTest, WiredCompletionRunsEachTimeUntilTheCallbackIsRemoved) {
    SceneObject* object = spawn(R"({"QuibTweenPosition": {"MoveTime": 0.1,
        "OnCompleted": [{"target": "Follower", "method": "PlayForward"}]},
        "children": [{"name": "Follower", "QuibTweenScale": {"IsStartRun": false, "animTime": 0.1}}]})");
    auto* tweener = object->get<BaseTweener>();
    int followed = 0;
    // The follower doesn't start by itself, so its completions count how often the wired entry
    // ran: once after the way out and once after the way back.
    object->bind<BaseTweener>("Follower")->OnComplete = [&] { ++followed; };
    wait(1);
    tweener->PlayReverse();
    wait(1);
    EXPECT_EQ(followed, 2);

    std::vector<std::string> calls;
    // The callback removes the tween it belongs to and then still reads its own capture, so the
    // running callback has to outlive its removal. The captured string is long enough to live on
    // the heap, where a capture destroyed too early would be noticed.
    tweener->OnComplete = [&, kept = std::string(64, 'x')] {
        tweener->removeTween();
        calls.push_back(kept);
    };
    tweener->PlayForward();
    tweener->PlayForward();
    wait(1);
    EXPECT_THAT(calls, ElementsAre(std::string(64, 'x')));
    EXPECT_EQ(followed, 2);
}

// From 20 to 320 the shorter way is 60 degrees backwards, so half way stands at -10 and not at
// 170. The angles are the world's: the parent's 45 degrees appear only when the local rotation is
// read, as 20 - 45 at the end.
TEST_F(TweenerTest, RotationTurnsInTheWorldTheShorterWayAndPlaysForwardOnlyOnce) {
    auto* tweener =
        spawn(R"({"QuibTweenLocalRotation": {"Form": [0, 0, 20], "To": [0, 0, 320]}})", spawn(R"({"rotation": 45})"))
            ->get<QuibTweenLocalRotation>();
    wait(0.5f);
    EXPECT_NEAR(deltaAngle(-10, tweener->rotation()), 0, 1e-3f);
    wait(0.5f);
    tweener->PlayForward();
    EXPECT_NEAR(deltaAngle(320, tweener->rotation()), 0, 1e-3f);
    tweener->PlayReverse();
    wait(1);
    EXPECT_NEAR(deltaAngle(20 - 45, tweener->object()->localRotation()), 0, 1e-3f);
}

// An alpha tweener on a text puts `QuibTweenTextAlpha` in its place and passes on its settings and
// the direction asked for; half of the 4 seconds leaves 0.5. With no renderer at all, only the
// text tweener reports a problem.
TEST_F(TweenerTest, AMissingTargetIsHandedOverIgnoredOrReported) {
    SceneObject* label = spawn(R"({"Text": {}, "QuibTweenAlpha": {"EndAlpha": 1, "durtion": 4, "IsStartRun": false}})");
    label->get<QuibTweenAlpha>()->PlayReverse();
    wait(2);
    EXPECT_NEAR(label->get<Text>()->color().a, 0.5f, 1e-4f);
    EXPECT_FALSE(label->get<QuibTweenAlpha>());
    EXPECT_TRUE(label->get<QuibTweenTextAlpha>());

    spawn(R"({"QuibTweenSpriteAlpha": {}, "QuibTweenSpriteColor": {}, "QuibTweenTextAlpha": {}})");
    frames(3);
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("Text")));
}

// Both alphas are set to 1 while the image is fully transparent. An alpha still at 0 after half a
// second therefore proves that `Reset` replaced both ends, and the same goes for the position.
TEST_F(TweenerTest, ResetTakesBothEndsFromTheObject) {
    SceneObject* object = spawn(R"({"position": [3, 4], "Image": {"color": "FFFFFF00"},
        "QuibTweenAlpha": {"StartAlpha": 1, "EndAlpha": 1}, "QuibTweenRectTranPosition": {}})");
    object->get<AlphaTweener>()->Reset();
    object->get<MoveTweener>()->Reset();
    wait(0.5f);
    EXPECT_EQ(object->anchoredPosition(), Vec2(3, 4));
    EXPECT_EQ(object->get<Renderer>()->color().a, 0);
}

} // namespace
} // namespace scrapline
