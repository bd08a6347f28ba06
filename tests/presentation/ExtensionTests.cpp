/*
 * Checks the helpers that move objects, play animation clips and reveal text a character at a
 * time. The fixture builds small objects from JSON templates, and the tests drive the engine by
 * `wait` or by `ticks` of one typewriter step. Problems that a helper logs are taken out of `log`
 * and compared, so an expected complaint is part of the result.
 */
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "presentation/AnimationExtension.h"
#include "presentation/TextExtension.h"
#include "presentation/TransformExtension.h"
#include "tests/presentation/PresentationTest.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ExtensionTest : public PresentationTest {
protected:
    static constexpr int tickMilliseconds = 100;

    // "Slide" moves x from 0 to 30 in one second, so x is 30 times the clip's time. "Other" has a
    // length but no tracks and serves for events.
    Animation* slider() {
        return spawn(R"({"name": "Door", "Animation": {"clips": {"Other": {"length": 3},
            "Slide": {"tracks": [{"property": "x", "keys": [[0, 0], [1, 30]]}]}}}})")
            ->get<Animation>();
    }
    Text* label() { return spawn(R"({"size": [600, 100], "Text": {}})")->get<Text>(); }
    // A frame lasts exactly one typewriter tick, so the count of frames is the count of characters
    // revealed.
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            engine->frame(tickMilliseconds / 1000.0f);
    }
};

TEST_F(ExtensionTest, SettersChangeOneCoordinateAndReparentingOnlyANewParent) {
    SceneObject* parent =
        spawn(R"({"position": [10, 20], "children": [{"name": "A", "position": [1, 2, 3]}, {"name": "B"}]})");
    SceneObject* child = parent->find("A");
    // The parent stands at y 20, so a world height of 25 becomes a local 5. The scale call below
    // leaves z at 1.
    TransformExtension::SetWorldPosY(child, 25);
    TransformExtension::SetLocalScale(child, 4);
    EXPECT_EQ(child->localPosition(), Vec3(1, 5, 3));
    EXPECT_EQ(child->localScale(), Vec3(4, 4, 1));

    // Giving the parent it already has must change nothing, so "A" stays first, before "B".
    // Detaching with `true` keeps the world position: (1, 5) plus the parent's (10, 20) is (11,
    // 25).
    TransformExtension::SetParentEx(child, parent, false);
    EXPECT_EQ(child->siblingIndex(), 0);
    TransformExtension::SetParentEx(child, nullptr, true);
    EXPECT_EQ(child->localPosition(), Vec3(11, 25, 3));
}

TEST_F(ExtensionTest, ClipsPlayEitherWayAndJumpToTheirEnds) {
    Animation* animation = slider();
    const auto x = [animation] { return animation->object()->anchoredPosition().x; };
    // Backward play of an idle clip starts at its end: 1 - 0.2 = 0.8, so x is 24. On a running
    // clip it turns round where it is: 0.5 seconds forward and 0.2 back give 0.3, so x is 9.
    AnimationExtension::BackwardPlay(animation, "Slide", true);
    wait(0.2f);
    EXPECT_NEAR(x(), 24, 1e-3f);
    AnimationExtension::ForwardPlay(animation, "Slide");
    wait(0.5f);
    AnimationExtension::BackwardPlay(animation, "Slide", true);
    wait(0.2f);
    EXPECT_NEAR(x(), 9, 1e-3f);

    // The jump also stops the clip, so the wait that follows leaves x at 30.
    AnimationExtension::ResetAnimToLast(animation, "Slide");
    wait(0.2f);
    EXPECT_EQ(x(), 30);
    AnimationExtension::ResetAnimToFirst(animation, "Slide");
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(animation->isPlaying());

    AnimationExtension::ForwardPlay(animation, "Swing");
    EXPECT_THAT(log.takeProblems(), ElementsAre("该动画没有对应的动画 Door(Clone) clipName Swing"));
}

TEST_F(ExtensionTest, AnEventIsAddedOncePerClipAndCarriesTheClipsName) {
    Animation* animation = slider();
    AnimationExtension::AddEventEnding(animation, "Slide", "Done");
    // "Done" is already on "Slide", at its end, so this call adds nothing and the event at time 1
    // stays the only one. "Other" is a different clip and gets its own.
    AnimationExtension::AddEventStarting(animation, "Slide", "Done");
    AnimationExtension::AddAnimEventInSometime(animation, "Other", "Done", 2);
    EXPECT_THAT(animation->state("Slide")->clip.events(), ElementsAre(testing::FieldsAre(1, "Done", "Slide")));
    EXPECT_THAT(animation->state("Other")->clip.events(), ElementsAre(testing::FieldsAre(2, "Done", "Other")));

    AnimationExtension::AddEventEnding(animation, "Swing", "Done");
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("Swing")));
}

TEST(Typewriter, StripsColourTagsAndLeavesMalformedOnesAsText) {
    struct Case {
        std::string_view content, plain;
        std::vector<TextExtension::TextColorInfo> spans;
    };
    // Spans hold the first and last index, both inclusive, counted in characters of the plain text
    // and not in bytes: "пя" takes four bytes, yet the span after it starts at 2. A tag that is
    // not closed or not well formed stays in the text and counts towards the indices.
    const Case cases[] = {
        {"ab<color=#FF0000>cd</color>e", "abcde", {{2, 3, "FF0000"}}},
        {"пя<color=#0F0>ть</color><b>", "пять<b>", {{2, 3, "0F0"}}},
        {"a<color=#FF0000>never closed", "a<color=#FF0000>never closed", {}},
        {"<color=red>#1</color>", "<color=red>#1</color>", {}},
        {"<color <color=#123456>x</color>", "<color x", {{7, 7, "123456"}}},
        {"</color><color", "</color><color", {}},
    };
    for (const Case& c : cases) {
        std::vector<TextExtension::TextColorInfo> spans;
        std::string plain;
        TextExtension::AnalysisTestStr(c.content, spans, plain);
        EXPECT_EQ(plain, c.plain);
        EXPECT_EQ(spans, c.spans) << c.content;
    }
}

TEST_F(ExtensionTest, TypewriterRevealsWholeCharactersInTheirColoursAndFinishesOneTickLater) {
    Text* text = label();
    int finished = 0;
    const float height = TextExtension::PrintText(
        text, "車<color=#FF0000>é</color><color=#00FF00>ж</color>!", tickMilliseconds, 0, [&] { ++finished; }, true);
    EXPECT_GT(height, 0);
    EXPECT_EQ(text->object()->anchoredPosition().y, -30);
    // The hidden rest is present from the start in a fully transparent colour, so the layout
    // already has the whole text and words do not jump to another line while it is revealed.
    EXPECT_EQ(text->text(), "<color=#00000000>車éж!</color>");
    ticks(1);
    EXPECT_EQ(text->text(), "車<color=#00000000>éж!</color>");
    ticks(2);
    EXPECT_EQ(text->text(), "車<color=#FF0000>é</color><color=#00FF00>ж</color><color=#00000000>!</color>");
    // The fourth tick reveals the last of the four characters, and the callback must still wait.
    // The three ticks after it leave room for a second call, which would make the count 2.
    ticks(1);
    EXPECT_EQ(finished, 0);
    ticks(3);
    EXPECT_EQ(finished, 1);
}

TEST_F(ExtensionTest, ShowAllTextEndsEveryRevealWhoseWidgetIsStillThere) {
    Text *printed = label(), *growing = label(), *doomed = label();
    int finished = 0;
    const auto count = [&] { ++finished; };
    TextExtension::PrintText(printed, "a long <color=#FF0000>line</color>", tickMilliseconds, 0, count);
    TextExtension::PrintText(doomed, "another long line", tickMilliseconds, 0, count);
    TextExtension::ShowTextRX(std::make_shared<TextExtension::TextInfo>(TextExtension::TextInfo{
                                  ._text = growing, ._content = "growing", ._fontSize = 21, ._originalStr = "grown"}),
                              tickMilliseconds, count);
    // Destroyed while its reveal is running: that reveal has to end without touching the widget
    // and without calling back, hence 2 and not 3 at the end.
    doomed->object()->destroy();
    ticks(3);
    EXPECT_EQ(growing->text(), "gro");
    EXPECT_EQ(growing->fontSize(), 21);

    // Finishing early puts `_originalStr` into the widget, not the `_content` that was being
    // revealed: "grown" instead of "growing". The ticks below show that the finished reveals
    // neither go on nor call back twice.
    TextExtension::ShowAllText();
    ticks(3);
    EXPECT_EQ(printed->text(), "a long <color=#FF0000>line</color>");
    EXPECT_EQ(growing->text(), "grown");
    EXPECT_EQ(finished, 2);
}

} // namespace
} // namespace scrapline
