/*
 * Plays the simulation's production line in a running game and checks what comes out: money,
 * counts, positions, jams and sounds. A car (Bingger) breaks into three Normal pieces, each of
 * which divides into three Smaller ones that are sold, so one car means nine sales. Tests begun
 * with startQuiet put their own products on the line and rely on no others arriving, since they
 * compare exact totals. Tests begun with startStored, directly or through runSoundly, let the
 * outputs supply the cars. Positions are read after whole frames, so a check sees the world only
 * between frames.
 */
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"
#include "simulation/DPlateing.h"
#include "simulation/MotionClip.h"
#include "simulation/Sale.h"
#include "simulation/WarningLines.h"
#include "tests/simulation/SimulationTest.h"
#include "tools/line/LevelSweep.h"
#include "tools/line/LineWatch.h"

#include <set>
#include <string>

namespace scrapline {
namespace {

using enum ProductsBallType;

// Shared helpers for the tests below; the game itself, put, slot, map and pool come from
// SimulationTest.
class LineTest : public SimulationTest {
protected:
    /// The short form of what `line_report` measures over half an hour.
    LineFigures runSoundly(const LineSetup& setup, double seconds) {
        // The setup has to be in place while the game starts, before any measuring, so it is
        // handed over as a callback.
        startStored([&] { equipLine(setup); });
        const LineFigures figures = watchLine(*game, setup.drive, seconds);
        // Adds all the figures to every failure reported below, so one broken limit can be judged
        // against the others.
        SCOPED_TRACE(figures.summary());
        EXPECT_EQ(figures.fallen, 0);
        EXPECT_LT(figures.mostProducts, 400);
        EXPECT_LT(figures.longestStay, 45);
        EXPECT_LT(figures.longestTrip[2], 30);
        EXPECT_LT(figures.longestJam[1], 15);
        // Compares the second scheduler peak with the first to catch tasks that pile up over time.
        // A first peak of 40 allows anything below 40 * 3 / 2 + 10 = 70; the added 10 keeps small
        // counts from failing over a few tasks.
        EXPECT_LT(figures.mostScheduled[1], figures.mostScheduled[0] * 3 / 2 + 10);
        return figures;
    }

    /// Holds products in the air around a point, like a pile that does not move.
    static std::vector<ProductsBall*> pileUp(ProductsBallType type, Vec2 around, int count) {
        std::vector<ProductsBall*> pile;
        for (int i = 0; i < count; ++i) {
            // Each product sits 0.1 above the one before, so a pile of four spans only 0.3 and
            // they overlap. Being kinematic, they are neither pushed apart nor pulled down.
            pile.push_back(put(type, around + Vec2(0, 0.1f * static_cast<float>(i))));
            pile.back()->Rig()->kinematic(true);
        }
        return pile;
    }

    // The x position of one press jaw. Equal readings at two moments mean the press stood still; a
    // held press closes to 2.6 at its first size.
    static float jawPlace() { return map().MotionClip()->bind("ClipPlane (1)")->position().x; }
};

TEST_F(LineTest, ACarBecomesNineSmallPiecesThatAreSoldOnEitherSide) {
    startQuiet([] {
        Data::_currentBallDatas[0].WorthBase = Data::_ballOptionData[0]._mlebelPrice = 5000;
        slot(BuffSlot::Stars).Multi = 10;
    });
    // The side doubles as a sign: a piece at x = -2.9 with side -1 counts as 2.9. Pieces that went
    // the wrong way would leave furthest at 0.
    for (const int side : {-1, 1}) {
        map().GarbgeDir(side);
        // Copies of the running totals, so that each pass checks only its own car; the lifetime
        // figures after the loop cover both cars, 18 sales in all.
        const BigInt money = Data::_currentMoney, experience = Data::_currentExp, crushed = Data::CurshedNum;
        map().CreateBallOnce();
        float furthest = 0;
        for (int frame = 0; frame < 25 * 30; ++frame) {
            game->frames(1);
            // Looked at after every frame because a small piece leaves this list once it is sold.
            for (const ProductsBall* piece : pool().CurrentBallsInWorld2())
                furthest = std::max(furthest, piece->object()->position().x * static_cast<float>(side));
        }
        EXPECT_GT(furthest, 2.8f);
        EXPECT_EQ(Data::_currentMoney - money, 9 * 15000);
        EXPECT_EQ(Data::_currentExp - experience, 9 * 15000);
        EXPECT_EQ(Data::CurshedNum - crushed, 1);
    }
    EXPECT_EQ(Data::LifeTimeCash, 18 * 15000);
    EXPECT_EQ(Data::_achievementBuriedPoint._LifeTimeCash, 18 * 15000);
    EXPECT_EQ(Data::_achievementBuriedPoint._CurshedNum, 2);
}

// Each case sets level, rarity and firepower afresh and expects 2000 times the multiplier for a
// worth of 1000. Neighbouring levels pin down where a bonus starts: firepower does nothing at
// level 5 but gives 3 at level 6. At level 19 a rare piece gets 41, and 61 with firepower, so the
// two bonuses add up.
TEST_F(LineTest, TheSaleMultiplierAddsUpSlotsRarityAndFirepower) {
    startQuiet();
    const struct {
        int level;
        bool rare;
        int firepowerSeconds, multiplier;
    } cases[]{
        {1, false, 0, 1},    {15, true, 0, 5},    {19, true, 0, 41},   {20, true, 0, 11}, {28, true, 0, 251},
        {69, true, 0, 911},  {200, true, 0, 301}, {5, false, 9, 1},    {6, false, 9, 3},  {6, false, 0, 1},
        {53, false, 9, 301}, {54, false, 9, 26},  {80, false, 9, 181}, {19, true, 9, 61},
    };
    for (const auto& c : cases) {
        Data::_currentLevel(c.level);
        // Assigning a whole new value also resets the fields not named here, so nothing carries
        // over from the previous case.
        slot(BuffSlot::Special) = {.duration = c.firepowerSeconds, .StrID = "Firepower"};
        EXPECT_EQ(saleAmount(1000, c.rare), 2000 * c.multiplier) << "level " << c.level;
    }
    // The last case left firepower running, which would raise the sum checked below.
    slot(BuffSlot::Special) = {};
    slot(BuffSlot::RandomEvent).Multi = 4;
    slot(BuffSlot::Permanent).Multi = 11;
    slot(BuffSlot::AdvertCash).Multi = 2;
    slot(BuffSlot::Stars).Multi = 20;
    // Multiplying just 4, 11 and 2 would already give 88; the expected 19 shows that the slots are
    // added.
    EXPECT_EQ(saleAmount(1000, false), 2000 * 19);
}

TEST_F(LineTest, RareMetalsMakesAboutHalfThePiecesRareAndTheirSmallPiecesFetchMore) {
    startQuiet();
    startSpecialBuff("RareMetals");
    int rare = 0;
    for (int i = 0; i < 20; ++i) {
        rare += put(Normal, {0, 2})->isRareMetals;
        game->wait(0.5);
    }
    game->wait(15);
    // The draw is random, so the range is wide: with even odds, about one run in 400 would fall
    // outside 4 to 16.
    EXPECT_THAT(rare, testing::AllOf(testing::Ge(4), testing::Le(16)));
    // Uses the number of rare pieces actually drawn, so the sum is exact whatever the draw. Each
    // piece yields three small ones, worth five times as much if rare: 10 rare of 20 give 10 * 5 +
    // 10 = 60, times 2 * 3 = 360 times the base worth.
    EXPECT_EQ(Data::_currentMoney, Data::_currentBallDatas[0].WorthBase * 2 * 3 * (rare * 5 + 20 - rare));
}

TEST_F(LineTest, TeethDividePiecesAtTheDivisionHeightAndTheRestDivideBelowTheSaws) {
    startQuiet();
    for (const bool touched : {true, false}) {
        ProductsBall* piece = put(Normal, {0, 0});
        piece->Rig()->kinematic(true);
        // Sets by hand the mark that a saw tooth leaves, so the division height is tested without
        // the wheels. The last part of the test checks that a wheel really sets it.
        piece->isHasTrigger = touched;
        // The pool reuses its objects, so the pointer stays valid after a division. A changed trip
        // number is what shows that this stay on the line has ended.
        const unsigned trip = piece->trip();
        game->wait(0.2);
        EXPECT_EQ(piece->trip() != trip, touched);
        if (!touched) {
            // An unmarked piece stayed whole at height 0 and has to divide once it is down here.
            piece->object()->position({0, -1.2f, 0});
            game->frames(2);
            EXPECT_NE(piece->trip(), trip);
        }
    }

    const ProductsBall* onTheWheel = put(Normal, {-0.95f, 1.5f});
    bool marked = false;
    for (int frame = 0; frame < 10 * 30 && !marked; ++frame) {
        game->frames(1);
        marked = onTheWheel->isHasTrigger;
    }
    EXPECT_TRUE(marked);
}

TEST_F(LineTest, APieceWaitsOnTheGrateForAToothWhereverItLands) {
    startQuiet();
    for (const float x : {-2.0f, -1.1f, -0.5f, 0.0f, 0.2f, 0.8f, 1.7f}) {
        SCOPED_TRACE(x);
        const ProductsBall* piece = put(Normal, {x, 2.35f});
        const unsigned trip = piece->trip();
        // The trip is compared before the height is read, because after the division the object no
        // longer stands for this piece. A piece that is still whole after 300 frames ends the loop
        // and fails the check below.
        for (int frame = 0; frame < 10 * 30 && piece->trip() == trip; ++frame) {
            ASSERT_GT(piece->object()->position().y, 1.1f);
            game->frames(1);
        }
        EXPECT_NE(piece->trip(), trip);
    }
}

TEST_F(LineTest, TheTeethAreDrawnEquallyFarOnInEveryFrame) {
    startQuiet();
    game->wait(0.5);
    for (const char* wheel : {"SawPlateL", "SawPlateR"}) {
        const SceneObject* picture = map().DPlateing()->bind(wheel)->bind("Teeth")->child(0)->bind("Sprite");
        // The distance a tooth should cover in one frame. At Speed 1 that is 0.55 * 50 / 30, about
        // 0.917, with 0.046 allowed either way. Checking frame by frame exposes a jerk that an
        // average over several frames would hide.
        const float stride = map().DPlateing()->Speed * 0.55f * 50 / 30;
        for (int frame = 0; frame < 6; ++frame) {
            const Vec3 before = picture->position();
            game->frames(1);
            EXPECT_NEAR(distance(picture->position(), before), stride, stride / 20) << wheel;
        }
    }
}

TEST_F(LineTest, AProductThatFallsOutIsReturnedUnsoldAndOneParkedEarlyStaysParked) {
    startQuiet();
    put(Smaller, {0, -4.9f})->Rig()->velocity({0, -5});
    ProductsBall* car = put(Bingger, {0, 8});
    // Given back before a single frame has run since it was put out; the checks below make sure
    // that nothing moves it out of its parking place afterwards.
    pool().EnQueueProductToPool(Bingger, car);
    game->wait(1);
    EXPECT_EQ(pool().tally.fallen, 1);
    EXPECT_EQ(Data::_currentMoney, 0);
    // False means parked in the pool. In the tutorial test the same call returns true for a car
    // that is still in play.
    EXPECT_FALSE(car->IsRecycled());
    EXPECT_EQ(car->object()->position(), Vec3(1000));
    EXPECT_THAT(pool().allInWorld(), testing::Each(testing::Pointee(testing::IsEmpty())));
}

TEST_F(LineTest, ASmallPieceKnockedOffTheBeltComesDownAgain) {
    startQuiet();
    const ProductsBall* piece = put(Smaller, {1.8f, -2.3f});
    game->wait(0.3);
    // Lifted off the belt and sent upwards; it can only be sold if it comes down and is carried
    // on.
    piece->object()->position({1.8f, -2, 0});
    piece->Rig()->velocity({0, 1});
    game->wait(6);
    EXPECT_EQ(pool().tally.sold, 1);
}

TEST_F(LineTest, ThePoolGrowsWhenItRunsDryAndHandsOutTheOldestFirst) {
    startQuiet();
    const int made = pool().object()->childCount();
    std::vector<ProductsBall*> cars;
    // One more car than the pool holds at the start, so exactly one new object has to be made.
    for (int i = 0; i < 101; ++i)
        cars.push_back(put(Bingger, {0, 20 + i}));
    EXPECT_EQ(pool().object()->childCount(), made + 1);
    pool().EnQueueProductToPool(Bingger, cars[7]);
    pool().EnQueueProductToPool(Bingger, cars[3]);
    // Car 7 went back before car 3, so it comes out first, although car 3 was made earlier.
    EXPECT_EQ(put(Bingger, {0, 8}), cars[7]);
    game->frames(1);
    // 101 cars out, two returned and one taken again leave 100.
    EXPECT_EQ(pool().CurrentBallsInWorld0().size(), 100u);
    // A type value outside the known ones yields a null pointer instead of a product.
    EXPECT_EQ(pool().DequeueProductForPool(static_cast<ProductsBallType>(3), {0, 0, 0}, false), nullptr);
}

TEST_F(LineTest, ATapSplitsACarOnceEvenIfItIsCrushedUnderTheFinger) {
    startQuiet();
    pileUp(Bingger, {0, 4.8f}, 1);
    game->frames(1);
    game->tap(Playtest::worldTarget({0, 4.8f}));
    EXPECT_EQ(pool().CurrentBallsInWorld1().size(), 3u);
    EXPECT_EQ(Data::TapCarCount, 1);
    EXPECT_EQ(Data::_achievementBuriedPoint._TapAndBreak, 1);
    // A tapped car counts as tapped, not as crushed by the press.
    EXPECT_EQ(Data::CurshedNum, 0);

    ProductsBall* car = pileUp(Bingger, {1, 4.8f}, 1).front();
    game->frames(1);
    // The finger goes down and stays down while the car drops into the press and is crushed. The
    // late release must not count as a second tap. Both cars end as nine sales each, 18 together.
    game->press(Playtest::worldTarget({1, 4.8f}));
    car->Rig()->kinematic(false);
    game->wait(20);
    game->release();
    game->wait(10);
    EXPECT_EQ(Data::TapCarCount, 1);
    EXPECT_EQ(pool().tally.sold, 18);
}

TEST_F(LineTest, JamsStopTheOutputsAndThePressUntilTheyClearWithoutGrowingTheScheduler) {
    startStored();
    const WarningLines* lines = map().bind<WarningLines>("WarningLines");
    // Three pieces at the warning point are still normal flow; the fourth one, added below, tips
    // it into a jam.
    std::vector<ProductsBall*> pile = pileUp(Normal, lines->MWarningPoint1(), 3);
    game->wait(0.3);
    EXPECT_EQ(map().MfactoryFlowState(), FactoryFlowState::NormalFlow);

    pile.push_back(pileUp(Normal, lines->MWarningPoint1(), 1).front());
    for (ProductsBall* car : pileUp(Bingger, Vec2(lines->MWarningPoint0()) + Vec2(1.2f, 0), 2))
        pile.push_back(car);
    // Gives the jams time to take hold before the spawn count and jaw place are recorded; both
    // must then stay unchanged for 30 seconds.
    game->wait(10);
    EXPECT_EQ(map().MfactoryFlowState(), FactoryFlowState::CrushBlock);
    EXPECT_EQ(map().MfactoryFlowStateUp(), FactoryFlowState::ExtrusionBlock);
    const std::int64_t spawned = pool().tally.spawned;
    const float jaw = jawPlace();
    game->wait(30);
    EXPECT_EQ(pool().tally.spawned, spawned);
    EXPECT_EQ(jawPlace(), jaw);
    // After 40 seconds of jam each of these tasks must still be scheduled exactly once. A loop
    // that added itself again while waiting would show a higher count.
    for (const char* key : {"LocalLoopCreateBall", "LoopMotionClip", "HideWarningEffect0", "HideWarningEffect1"})
        EXPECT_EQ(scheduler().placeCount(key), 1) << key;

    for (ProductsBall* product : pile)
        pool().EnQueueProductToPool(product->type(), product);
    // The counts are exact, so these waits matter: one new car by 3.3 seconds after clearing and
    // three by 11.3 seconds.
    game->wait(3.3);
    EXPECT_EQ(pool().tally.spawned, spawned + 1);
    EXPECT_NE(jawPlace(), jaw);
    game->wait(8);
    EXPECT_EQ(pool().tally.spawned, spawned + 3);
}

TEST_F(LineTest, AHeldPressClosesVibratesOnceAndKeepsItsPlaceWhenItGrows) {
    startQuiet([] { Data::ShockActive = true; });
    game->wait(2);
    // Discards what was sent during the start, so that only vibrations from the press are counted.
    game->android().takeSent();
    map()._isPress = true;
    map().AddSpeedBtnClick(true, true);
    game->wait(3);
    EXPECT_FLOAT_EQ(jawPlace(), 2.6f);
    EXPECT_EQ(std::ranges::count(game->android().takeSent(), "vibrator", &DesktopAndroid::Sent::first), 1);

    map().MotionClip()->Size = 2;
    // Growing the press while it is held must move the jaw straight to the closed place of the new
    // size, 4.93 instead of 2.6, within a frame.
    map().MotionClip()->SetingMotionClip();
    game->frames(1);
    EXPECT_FLOAT_EQ(jawPlace(), 4.93f);
    EXPECT_FLOAT_EQ(map().GetMotionClipPos().y, 4.2f);

    map()._isPress = false;
    map().AddSpeedBtnClick(true, false);
    game->wait(0.8);
    EXPECT_EQ(map().btnCount, 0);
    EXPECT_FALSE(map().isUpPress2);
}

TEST_F(LineTest, ThePressSoundsHarderFromEachOfItsSpeeds) {
    startQuiet();
    std::set<std::string> played;
    Audio::current().onPlay = [&](const Playback& playback) {
        // The press sounds are told apart from all others by their volume.
        if (playback.volume() == 0.35f)
            played.insert(playback.clip()->path);
    };
    const struct {
        float speed;
        char variant;
    } cases[]{{1.19f, '0'}, {1.2f, '1'}, {2.24f, '1'}, {2.25f, '2'}, {5.39f, '2'}, {5.4f, '3'}};
    for (const auto& c : cases) {
        map().MotionClip()->Speed = c.speed;
        game->wait(0.2);
        // Drops sounds that began before the new speed took effect.
        played.clear();
        // Two whole strokes at the slowest speed.
        game->wait(12);
        // The set is sorted, so back comes before push whichever was played first.
        EXPECT_THAT(played,
                    testing::ElementsAre(std::string("sound/back") + c.variant, std::string("sound/push") + c.variant))
            << "speed " << c.speed;
    }
    // The callback refers to the local set, so it has to be removed before that set goes out of
    // scope.
    Audio::current().onPlay = nullptr;
}

TEST_F(LineTest, CarsLieOnTheirRampsWithoutSpinning) {
    startQuiet();
    ProductsBall* car = map().CreateBallOnce();
    map().LensFollowBall = car;
    map().guidanceBallClick = false;
    const SceneObject* picture = car->bind("Sprite");
    game->wait(0.7);
    EXPECT_NEAR(picture->rotation(), -24, 0.5);
    // Follows the car until its trip ends; the frame limit keeps a car that gets stuck from
    // looping forever.
    for (const unsigned trip = car->trip(); car->trip() == trip && game->state()["frame"].asInt() < 2000;) {
        ASSERT_LT(std::abs(picture->rotation()), 30);
        game->frames(1);
    }
}

TEST_F(LineTest, TheTutorialsCarWaitsWholeInViewHoweverLongThePlayerTook) {
    // Repeats the whole start with different delays before the panel is closed; no car may appear
    // until then.
    for (const double dawdling : {0.0, 0.7, 1.5, 2.9, 20.0}) {
        SCOPED_TRACE(dawdling);
        start();
        game->wait(dawdling);
        EXPECT_EQ(pool().tally.spawned, 0);
        GameController::_instance->CloseCurrentPanel();
        map().UIMainGuidanceEnd();
        const ProductsBall* car = map().LensFollowBall;
        EXPECT_EQ(car->MCurrentBallData().WorthBase, Data::_currentBallDatas[0].WorthBase * 10);
        game->wait(2);
        EXPECT_NEAR(Camera::main()->object()->position().y, car->object()->position().y, 0.01);
        game->wait(30);

        const Vec2 place = car->object()->position();
        // Half a minute later the car is still in play and uncrushed, close to the camera and to
        // the pointing finger.
        EXPECT_TRUE(car->IsRecycled());
        EXPECT_LT(std::abs(place.x), 1.3f) << "an open jaw crushes from 1.8 on";
        EXPECT_LT(distance(place, Vec2(Camera::main()->object()->position())), 2);
        EXPECT_LT(distance(place, Vec2(map().guidanceFigerAnim->object()->position())), 0.15f);
    }
}

TEST_F(LineTest, TheCameraShowsTheWholeHallOnAnyScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, {400, 1000}, {600, 800}, {1000, 600}}) {
        // The screen size has to be set before the game starts. The four shapes run from a narrow
        // upright screen to a wide one.
        options.width = width;
        options.height = height;
        startStored();
        EXPECT_GE(Camera::main()->view().width, 5.9f) << width << "x" << height;
        const Vec2 beltTop{0, -2.45f}, abovePress{0, 4.5f};
        for (const Vec2 place : {beltTop, abovePress}) {
            const SceneObject* cover = Pointer::raycast(Camera::main()->worldToScreen(place));
            // Anything else that answers the pointer at these places would be found instead and
            // fail the test. Hitting nothing gives an empty name, which fails too.
            EXPECT_EQ(cover ? cover->name() : "", "DropContent") << width << "x" << height << " at " << place.y;
        }
    }
}

TEST_F(LineTest, TheStartingPressKeepsUpWithOneOutput) {
    const LineFigures figures = runSoundly({.outputs = 1}, 160);
    EXPECT_NEAR(figures.soldPerSecond, 0.25, 0.025);
    EXPECT_EQ(figures.longestJam[0], 0);
    EXPECT_LT(figures.longestTrip[0], 20);
}

TEST_F(LineTest, TheCappedLineSellsFiveTimesWhatTheStartingOneDoes) {
    const double starting = runSoundly({.outputs = 12}, 160).soldPerSecond;
    const double capped = runSoundly({.outputs = 12, .level = LineSetup::cap}, 100).soldPerSecond;
    // Without this floor, a starting line that sold almost nothing would make the fivefold ratio
    // easy to reach. Together they require more than 1.5 per second from the capped line.
    EXPECT_GT(starting, 0.3);
    EXPECT_GE(capped, 5 * starting);
}

TEST_F(LineTest, AStrongPressJamsTheStartingSawsAndEachSawPartLetsMoreThrough) {
    const auto run = [](const std::map<int, int>& saws) {
        // Calls measureLine directly because a jam is expected here, which the limits in
        // runSoundly could reject.
        return measureLine({.outputs = 12, .level = LineSetup::cap, .partLevels = saws}, 1, 80);
    };
    const std::map<int, int> startingSaws{{3, 0}, {4, 0}, {5, 0}};
    const LineFigures starting = run(startingSaws);
    EXPECT_TRUE(starting.isSound()) << starting.summary();
    EXPECT_GT(starting.longestJam[1], 1);
    for (const auto& [row, level] : startingSaws) {
        // A fresh copy for each row, so that only one saw part is raised at a time and its gain of
        // more than half is its own.
        std::map<int, int> saws = startingSaws;
        saws[row] = LineSetup::cap;
        EXPECT_GT(run(saws).soldPerSecond, 1.5 * starting.soldPerSecond) << "row " << row;
    }
}

TEST(LevelSweepTest, LongRunsTellASlowerLevelFromNoise) {
    // One entry per level from 0 to 4. In the short runs level 2 drops from 1.3 to 1.1, but the
    // long runs give 1.2 and 1.21, so that was noise. Level 4 drops from 1.19 to 0.9 and the long
    // runs confirm it, 1.2 to 1.0.
    const std::array shortRuns{1.0, 1.3, 1.1, 1.19, 0.9}, longRuns{1.0, 1.2, 1.21, 1.2, 1.0};
    const LevelSweep sweep =
        sweepLevels(4, [&](int level, bool isLong) { return (isLong ? longRuns : shortRuns)[level]; });
    ASSERT_EQ(sweep.dips.size(), 2u);
    EXPECT_FALSE(sweep.dips[0].isReal());
    EXPECT_TRUE(sweep.dips[1].isReal());
    EXPECT_EQ(sweep.dips[1].level, 4);
}

TEST_F(LineTest, TheCappedLineStandsFirepower) {
    // The figures are not needed; the limits checked inside runSoundly are the whole test.
    runSoundly({.outputs = 12, .level = LineSetup::cap, .drive = Drive::Firepower}, 60);
}

} // namespace
} // namespace scrapline
