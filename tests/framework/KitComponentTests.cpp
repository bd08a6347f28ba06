/*
 * Exercises the reusable components one at a time: sound, atlas cache, animation helpers, curve
 * flights, pointer triggers and the serialization wrappers. Most tests spawn an object from a JSON
 * template, advance frames or seconds, and read back its position, scale, active state or logged
 * problems. `takeProblems` is part of many checks, since a failed lookup returns null or a default
 * and reports itself only in the log. The container tests need no scene and work directly on
 * `Stored<T>`, which writes a value to JSON and reads it back.
 */
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "framework/AnimationCBEvent.h"
#include "framework/AnimatorHelper.h"
#include "framework/Animator_Effect_hide.h"
#include "framework/BezierBase.h"
#include "framework/MSoundManager.h"
#include "framework/ObservableLongPointerDownTrigger.h"
#include "framework/SerializationArray.h"
#include "framework/SerializationDictionary.h"
#include "framework/SerializationObj.h"
#include "framework/VexaTextureManage.h"
#include "framework/VornBaseSprite.h"
#include "framework/VornTextMesh.h"
#include "tests/framework/FrameworkTest.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using Kit = FrameworkTest;

// Lies inside the 200 by 200 widgets spawned below, while {0, 0} lies outside them.
const Vec2 middle{270, 480};

// Compares by distance, so float rounding passes, and prints the actual point when a match fails.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return distance(arg, Vec3(x, y, z)) < 1e-3f;
}

TEST_F(Kit, SoundsPlayByIdOnTheirChannelsAndMusicLoops) {
    spawn(R"({"MSoundManager": {}})");
    std::vector<const Playback*> played;
    // Stores addresses, not copies, so `summary` reads the playbacks after the calls that started
    // them have returned.
    Audio::current().onPlay = [&](const Playback& playback) { played.push_back(&playback); };
    MSoundManager::PlaySound("MotionBack2", 0.35f);
    MSoundManager::PlayMusic("BGM");
    MSoundManager::PlayUISound("BtnSP");
    MSoundManager::PlaySound("Unheard");

    const auto summary = [&](int i) {
        return std::tuple(played[i]->clip()->path, played[i]->channel(), played[i]->volume(), played[i]->loop());
    };
    // Stops here on a wrong count, because `summary` indexes the list unchecked. "Unheard" adds no
    // playback, only the logged problem checked last.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_THAT(summary(0), testing::FieldsAre("sound/back2", AudioChannel::Sound, 0.35f, false));
    EXPECT_THAT(summary(1), testing::FieldsAre("sound/BGM", AudioChannel::Music, 1, true));
    EXPECT_THAT(summary(2), testing::FieldsAre("sound/ButtonSpeedup", AudioChannel::Interface, 1, false));
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("Unheard")));
}

TEST_F(Kit, TheMuteOutlastsARestartButTheOtherVolumesDoNot) {
    const auto volumesAtStart = [&] {
        restart();
        spawn(R"({"MSoundManager": {}})");
        return std::array{Audio::globalVolume(), Audio::musicVolume(), Audio::soundVolume()};
    };
    EXPECT_THAT(volumesAtStart(), ElementsAre(1, 1, 1));
    // The volume is already 1 here, yet this reads false: it goes by what has been stored, which
    // only `StopAllSound` and `OpenAllSound` change in this test.
    EXPECT_FALSE(MSoundManager::isAllVolumeOn()) << "nothing is stored yet";

    MSoundManager::StopAllSound();
    EXPECT_EQ(Audio::musicVolume() + Audio::soundVolume(), 0);
    // The stored mute returns as a global volume of 0, while the music and sound volumes that
    // `StopAllSound` had silenced are back at 1.
    EXPECT_THAT(volumesAtStart(), ElementsAre(0, 1, 1));
    MSoundManager::OpenAllSound();
    EXPECT_THAT(volumesAtStart(), ElementsAre(1, 1, 1));
    EXPECT_TRUE(MSoundManager::isAllVolumeOn());
}

TEST_F(Kit, AnAtlasIsCachedByItsFirstUseAndWarnsOfNamesItLacks) {
    VexaTextureManage* cache = spawn(R"({"VexaTextureManage": {}})")->get<VexaTextureManage>();
    EXPECT_EQ(VexaTextureManage::getInstance(), cache);
    const std::string icons = "Sprites/Icons", warning = "图片名:Coin;在图集中找不到";
    // Looks only at what is cached, so it finds nothing before the first load and does not warn
    // about it.
    EXPECT_EQ(cache->FindSpriteFormBuffer(icons, "coin"), nullptr);
    EXPECT_EQ(cache->LoadAtlasSprite(icons, "coin")->path, "Sprites/Icons/coin");
    // Asking for "coin" brought in the whole atlas, so "gear" is found without a load of its own.
    EXPECT_NE(cache->FindSpriteFormBuffer(icons, "gear"), nullptr);

    // Names are case-sensitive. With the atlas already cached the miss is warned of twice; for the
    // uncached "Nowhere" below it is warned of once, after the message about the empty path.
    EXPECT_EQ(cache->LoadAtlasSprite(icons, "Coin"), nullptr);
    EXPECT_THAT(log.takeProblems(), ElementsAre(warning, warning));
    EXPECT_EQ(cache->LoadAtlasSprite("Nowhere", "Coin"), nullptr);
    EXPECT_THAT(log.takeProblems(), ElementsAre("图集路径下没有图片 ------- Nowhere", warning));
    cache->LoadAtlasSprite("Elsewhere");
    // An atlas without pictures is remembered too: the second load adds no message.
    cache->LoadAtlasSprite("Elsewhere");
    EXPECT_THAT(log.takeProblems(), ElementsAre("图集路径下没有图片 ------- Elsewhere"));

    cache->DeleteAtlas(icons);
    EXPECT_EQ(cache->FindSpriteFormBuffer(icons, "coin"), nullptr);
    cache->LoadAtlasSprite(icons);
    EXPECT_NE(cache->FindSpriteFormBuffer(icons, "coin"), nullptr);
}

// The clip moves x from 0 to 30 in one second, so at 30 frames a second x equals the number of
// frames played.
TEST_F(Kit, AnAnimatorHelperPlaysFreezesAndRewindsAState) {
    SceneObject* door = spawn(R"({"AnimatorHelper": {"manimationName": "open"}, "Animator": {"states": {"open": {
        "speedParameter": "snSpeed", "clip": {"length": 1, "tracks": [{"property": "x", "keys": [[0, 0], [1, 30]]}],
        "events": [{"time": 1, "function": "OnAnimationClipFinish"}]}}}}})");
    AnimatorHelper* helper = door->get<AnimatorHelper>();
    int finished = 0;
    helper->OnAnimationFinish = [&] { ++finished; };
    const auto after = [&](int count) {
        frames(count);
        return std::pair(static_cast<int>(std::lround(door->localPosition().x)), helper->PlayingMode());
    };

    EXPECT_THAT(after(5), Pair(0, mAnimationStatue::Stop));
    door->sendMessage("AnimationPlay");
    EXPECT_THAT(after(20), Pair(20, mAnimationStatue::PlayForward));
    helper->AnimatorStopALL();
    // Stopping holds the state where it is: x stays at 20, and playing back for 5 frames then
    // leads to 15.
    EXPECT_THAT(after(5), Pair(20, mAnimationStatue::Stop));
    helper->AnimationPlayBack();
    EXPECT_THAT(after(5), Pair(15, mAnimationStatue::PlayBack));
    helper->AnimsToBeginStart();
    // The rewind shows at once, with no frame in between, and leaves the mode as it was.
    EXPECT_THAT(after(0), Pair(0, mAnimationStatue::PlayBack));
    helper->AnimationPlay("open");
    // 40 frames outrun the 30-frame clip: x rests at its last key and the mode still reads
    // forward. The earlier plays did not reach the end, so this is the only finish.
    EXPECT_THAT(after(40), Pair(30, mAnimationStatue::PlayForward));
    EXPECT_EQ(finished, 1);
}

TEST_F(Kit, AnEffectHidesItselfAfterEachShowing) {
    SceneObject* effect = spawn(R"({"Animator_Effect_hide": {}, "Animator": {"states": {"burst": {
        "clip": {"length": 0.5, "events": [{"time": 0.5, "function": "OnAnimatonFinish"}]}}}}})");
    for (int showing = 0; showing < 2; ++showing) {
        wait(0.4f);
        EXPECT_TRUE(effect->active());
        wait(0.2f);
        EXPECT_FALSE(effect->active());
        effect->active(true);
    }
    // Disabling the component hides the whole object, without waiting for the clip.
    effect->get<Animator_Effect_hide>()->enabled(false);
    EXPECT_FALSE(effect->active());
}

TEST_F(Kit, TheEndOfTheDefaultClipRunsTheLatestCallbackOnce) {
    // The clip defines no event of its own, so the callback does not depend on the template naming
    // one.
    SceneObject* object = spawn(R"({"AnimationCBEvent": {}, "Animation": {"clips": {"Wave": {"length": 0.2}}}})");
    std::string ran;
    object->get<AnimationCBEvent>()->Init([&] { ran += "old"; });
    object->get<AnimationCBEvent>()->Init([&] { ran += "new"; });
    object->get<Animation>()->play();
    wait(1);
    EXPECT_EQ(ran, "new");
}

TEST_F(Kit, ColoursAreCapturedAtCreation) {
    SceneObject* widget = spawn(
        R"({"VornBaseSprite": {}, "VornTextMesh": {}, "Image": {"color": "FF000000"}, "Text": {"color": "0000FF"}})");
    // Changes the image after creation; the captured colour must not follow. Eight hex digits end
    // in alpha, so "FF000000" is red with alpha 0, while six digits mean alpha 1.
    widget->get<Image>()->color({});
    EXPECT_EQ(widget->get<VornBaseSprite>()->color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(widget->get<VornTextMesh>()->color, (Color{0, 0, 1, 1}));
}

TEST(BezierCurves, ArcsBendUpwardEitherWayAndCurvesPassTheirKnownPoints) {
    EXPECT_THAT(BezierFlight::CaculateTopPoint({0, 0, 0}, {10, 0, 0}, 4, 90), IsAt(5, 4, 0));
    EXPECT_THAT(BezierFlight::CaculateTopPoint({10, 0, 0}, {0, 0, 0}, 4, 90), IsAt(5, 4, 0));
    // The midpoint is (1.5, 0, 2). The chord (3, 0, 4) turned a quarter about z points along (0,
    // 3, 4), and an offset of length 6 that way adds (0, 3.6, 4.8).
    EXPECT_THAT(BezierFlight::CaculateTopPoint({0, 0, 0}, {3, 0, 4}, 10, 90), IsAt(1.5, 3.6, 6.8));
    // A chord of no length gives no direction, and the point itself comes back.
    EXPECT_THAT(BezierFlight::CaculateTopPoint({1, 1, 0}, {1, 1, 0}, 4, 90), IsAt(1, 1, 0));
    // At 0.25 the weights are 27/64, 27/64, 9/64 and 1/64, so x is 9 + 1 = 10 and y is 27 + 9 =
    // 36.
    EXPECT_THAT(BezierFlight::Bezier4At({{0, 0, 0}, {0, 64, 0}, {64, 64, 0}, {64, 0, 0}}, 0.25f), IsAt(10, 36, 0));
    // A jump interpolates x and keeps the z of its start: 7, not the halfway value 5.
    EXPECT_THAT(BezierFlight::JumpAt({0, 0, 7}, {8, 0, 3}, 2, 0.5f), IsAt(4, 2, 7));
}

TEST_F(Kit, AFlightTakesItsTimeFromSpeedOrOutrightAndReportsItsArrivalOnce) {
    auto* bySpeed =
        spawn(R"({"CommonWorkFlow.BezierBase": {"moveSpeed": 5, "jumpHeight": 4}})")->get<CommonWorkFlow::BezierBase>();
    auto* byTime = spawn(R"({"VornFrame.BezierBase": {"jumpHeight": 4}})")->get<VornFrame::BezierBase>();
    int arrivals = 0;
    // Ten units at speed 5 take two seconds. After one second the curve is at half the height of
    // its top point: 2 of 4.
    bySpeed->InitEmit({0, 0, 0}, {10, 0, 0}, [&] { ++arrivals; });
    // An angle of -90 bends the arc downward, so its halfway y is -2.
    byTime->InitEmit({0, 0, 0}, {100, 0, 0}, 2, -90, nullptr);
    wait(1);
    EXPECT_THAT(bySpeed->object()->localPosition(), IsAt(5, 2, 0));
    EXPECT_THAT(byTime->LogicPosition(), IsAt(50, -2, 0));
    wait(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(bySpeed->object()->localPosition(), IsAt(10, 0, 0));
    // This class moves its object and leaves `LogicPosition` at zero; the other one reports its
    // progress there.
    EXPECT_THAT(bySpeed->LogicPosition(), IsAt(0, 0, 0));
    EXPECT_THAT(byTime->LogicPosition(), IsAt(100, 0, 0));

    // A flight without distance arrives at once. The one started from its callback has only been
    // placed at its start when `BezierOver` reads true.
    bySpeed->InitEmit({3, 3, 0}, {3, 3, 0}, [&] { bySpeed->InitEmit({7, 0, 0}, {9, 0, 0}, nullptr, 1); });
    frames(2);
    EXPECT_TRUE(bySpeed->BezierOver());
    EXPECT_THAT(bySpeed->object()->localPosition(), IsAt(7, 0, 0));
}

TEST_F(Kit, AFlightUnderAFarAnchorArrivesDespiteRounding) {
    auto* flier = spawn(R"({"anchor": "topRight", "CommonWorkFlow.BezierBase": {}})", makeCanvas())
                      ->get<CommonWorkFlow::BezierBase>();
    // Positions under this anchor pick up rounding when converted, so arrival cannot depend on
    // hitting the end point exactly.
    flier->InitEmit({100, 100, 0}, {0.12345f, 0.54321f, 0}, nullptr, 0.5f);
    wait(0.6f);
    EXPECT_TRUE(flier->BezierOver());
}

TEST_F(Kit, AHeldPressTicksAfterItsHoldTimeUntilItEndsOrLeaves) {
    SceneObject* widget = spawn(
        R"({"size": [200, 200], "Image": {}, "ObservableLongPointerDownTrigger": {"MinSecond": 0.19}})", makeCanvas());
    auto* trigger = widget->get<ObservableLongPointerDownTrigger>();
    int ticks = 0;
    bool completed = false;
    trigger->onLongPointerDown = std::make_shared<Subject<>>();
    trigger->onLongPointerDown->subscribe(
        nullptr, [&] { ++ticks; }, [&] { completed = true; });
    trigger->Init();
    // A repeated `Init` must not subscribe twice: the odd count of 3 below could not come from
    // doubled ticks.
    trigger->Init();

    press(middle);
    wait(0.9f);
    release();
    press(middle);
    wait(0.9f);
    // Two presses of 0.9 s do not add up, since a release starts the hold time afresh.
    EXPECT_EQ(ticks, 0);
    wait(0.6f);
    EXPECT_EQ(ticks, 3);
    // Leaving the widget ends the ticks even though the pointer is still down.
    Pointer::current().moveTo({0, 0});
    wait(2);
    EXPECT_EQ(ticks, 3);

    widget->destroy();
    frames();
    EXPECT_TRUE(completed);
}

TEST_F(Kit, APressSqueezesItsTargetWhichGrowsBackFromWhereItWas) {
    SceneObject* widget = spawn(R"({"size": [200, 200], "Image": {}, "ObservablePointerDownScaleTrigger": {
        "targetTran": ".", "PointDownCurve": [[0, 0], [1, 1]], "PointUpCurve": [[0, 0], [1, 1]]}})",
                                makeCanvas());
    press(middle);
    frames(14);
    // 14 frames cover half of the linear curve, and half of the way from 1 to 0.9 is 0.95.
    EXPECT_THAT(widget->localScale(), IsAt(0.95, 0.95, 0));
    release();
    frames(14);
    // Growth starts from the 0.95 reached, so half of the way to 1 gives 0.975. Starting from the
    // full squeeze would give 0.95.
    EXPECT_THAT(widget->localScale(), IsAt(0.975, 0.975, 0));
    press(middle);
    wait(2);
    EXPECT_THAT(widget->localScale(), IsAt(0.9, 0.9, 0));
    widget->active(false);
    // Deactivation restores the full scale at once, so a widget hidden while pressed does not
    // reappear squeezed.
    EXPECT_THAT(widget->localScale(), IsAt(1, 1, 0));
}

class Containers : public testing::Test {
protected:
    template <class T>
    std::string store(T& value) {
        return Stored<T>::store(value, context).dump();
    }
    template <class T>
    void load(T& value, std::string_view json) {
        Stored<T>::load(value, *Json::parse(json), context);
    }

    LogCapture log;
    StoreContext context;
};

TEST_F(Containers, ADictionaryIsSharedUntilALoadReplacesIt) {
    const auto mine = std::make_shared<DicUesfull_string_int::Dictionary>();
    // The wrapper holds the same dictionary, not a copy, so the later insertion through `mine` is
    // stored as well.
    DicUesfull_string_int wrapper(mine);
    EXPECT_EQ(store(wrapper), R"({"keys":[],"values":[]})");
    mine->emplace("z", 9);
    EXPECT_EQ(store(wrapper), R"({"keys":["z"],"values":[9]})");

    // Three keys against two values: the pairs stop at the shorter list, and that is no failure.
    // `mine` is left behind, so "y" does not appear.
    load(wrapper, R"({"keys": ["a", "b", "c"], "values": [1, 2]})");
    mine->emplace("y", 8);
    EXPECT_EQ(store(wrapper), R"({"keys":["a","b"],"values":[1,2]})");
    EXPECT_FALSE(context.failed());
    static_assert(!Described<DicUesfull_string_long>);
}

TEST_F(Containers, ARepeatedKeyAndAMissingDictionaryFail) {
    DicUesfull_string_string wrapper;
    store(wrapper);
    EXPECT_TRUE(context.failed());
    EXPECT_THAT(log.takeProblems(), testing::Contains(testing::StartsWith(" ======  字典 转化出错 ===== ")));

    load(wrapper, R"({"keys": ["a", "a", "b"], "values": ["1", "2", "3"]})");
    // Reading ends at the repeated key: the first value stays, and "b" after it is not taken in
    // either.
    EXPECT_THAT(*wrapper.ToDic(), ElementsAre(Pair("a", "1")));
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("each key only once")));
}

TEST_F(Containers, ListsAndSingleValuesComeBackAsTheyWereStored) {
    SerializationArray_Int full(std::make_shared<std::vector<int>>(std::vector{5, 7}));
    SerializationArray_Int empty(std::make_shared<std::vector<int>>());
    // An empty list comes back as null, not as an empty vector, and its first element as 0; the
    // two calls log one problem between them.
    EXPECT_EQ(empty.ToList(), nullptr);
    EXPECT_EQ(empty.ToFirst(), 0);
    EXPECT_EQ(log.takeProblems().size(), 1u);
    load(empty, store(full));
    EXPECT_THAT(*empty.ToList(), ElementsAre(5, 7));
    EXPECT_EQ(empty.ToFirst(), 5);

    SerializationObj<std::string> word("kept"), copy;
    load(copy, store(word));
    EXPECT_EQ(copy.ToObj(), "kept");
}

} // namespace
} // namespace scrapline
