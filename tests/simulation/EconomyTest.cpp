/*
 * Drives the factory's economy through the running game and compares money, levels, machine
 * settings and stored values with numbers worked out from the tables. Most tests start a quiet
 * game, change the shared static `Data` directly, call a method of the map and let time pass.
 * Screens are recognised by the name of the open panel, and messages by a listener that keeps the
 * count and the last arguments. Restarts, pauses and kills check that what was stored is picked up
 * once and only once. Since `Data` is shared and can be rewritten by a purchase, a test copies an
 * earlier value before it acts.
 */
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "simulation/DPlateing.h"
#include "simulation/MotionClip.h"
#include "simulation/ProjectSpecific.h"
#include "tests/simulation/SimulationTest.h"

#include <map>

namespace scrapline {
namespace {

using EconomyTest = SimulationTest;

/// Rows of the parts list.
enum Part { OutputEfficiency, PressSpeed, PressSize, CrusherSpeed, TeethNumber, TeethSize, Gravity };

// Repeats the table's growth in whole numbers, with the factor in thousandths. Dividing at each
// level matters, because the remainder is dropped every time: 100 at a factor of 1070 becomes 107
// and then 114, not 114.49.
BigInt grown(BigInt value, float factor, int levels) {
    for (int i = 0; i < levels; ++i)
        value = value * static_cast<int>(factor) / 1000;
    return value;
}

float partValue(Part part) {
    // The value the part's level stands for, which can differ from what the machine runs on while
    // a buff or a boost drives it.
    return GameDataUtils::_currentPartDatas[part]._mPartData;
}

/// What the parts drive that a special buff may take over: the spawn period, the press, the saws and their split point.
struct Machines {
    // Compared exactly, so the machines must hold the very numbers of the parts data. `PrintTo` is
    // what the test library calls to show the values when a comparison fails.
    float output, press, saw, split;
    bool operator==(const Machines&) const = default;
    friend void PrintTo(const Machines& m, std::ostream* out) {
        *out << "{" << m.output << ", " << m.press << ", " << m.saw << ", " << m.split << "}";
    }
};

// Vehicles

TEST_F(EconomyTest, AVehicleLevelNeedsMoreThanItsPriceAndRepricesWhatIsOnTheLine) {
    startQuiet();
    // A copy, because the purchase rewrites this row and the expected numbers grow from the old
    // ones.
    const CurrentBallData before = Data::_currentBallDatas[0];
    const ProductsBall* car = put(ProductsBallType::Bingger, {0, 9});
    const OptionData& row = Data::_ballOptionData[0];

    // Money equal to the price isn't enough. One more buys the level and leaves exactly 1.
    Data::_currentMoney = before.CostBase;
    map().BuyOrUpgrateItemBall(0, false);
    EXPECT_EQ(row._mPromotionLevel, 1);
    EXPECT_FALSE(row.isNeedGery);

    Data::_currentMoney += 1;
    map().BuyOrUpgrateItemBall(0, false);
    EXPECT_EQ(Data::_currentMoney, 1);
    EXPECT_EQ(row._mPromotionLevel, 2);
    EXPECT_TRUE(row.isNeedGery);
    EXPECT_EQ(row._mlebelBtntext, grown(before.CostBase, Data::_worldBallDatas[0].CostFactor, 1));
    EXPECT_EQ(row._mlebelPrice, grown(before.WorthBase, Data::_worldBallDatas[0].WorthFactor, 1));
    // The vehicle was put on the line before the purchase and must still be worth the new price.
    EXPECT_EQ(car->MCurrentBallData().WorthBase, row._mlebelPrice);
    EXPECT_EQ(map().CurrentFreeCarIndex, 0);
}

TEST_F(EconomyTest, AnUnlockIsFreeFromItsLevelOnAndStartsItsOutputInView) {
    startQuiet();
    const Heard& mark = listen("ShowVehicleExclamation");
    // One level short, the row stays locked and the mark is shown. At the level itself the vehicle
    // comes without being paid for.
    Data::_currentLevel(Data::levelModelists[3] - 1);
    map().BuyOrUpgrateItemBall(3, false);
    EXPECT_TRUE(Data::_ballOptionData[3].isLock);
    EXPECT_TRUE(mark.last.iShow && mark.last.isUnlock);

    Data::_currentLevel(Data::levelModelists[3]);
    map().BuyOrUpgrateItemBall(3, false);
    EXPECT_EQ(Data::_ballOptionData[3]._mPromotionLevel, 1);
    EXPECT_EQ(Data::_currentMoney, 0);
    ASSERT_EQ(pool().CurrentBallsInWorld0().size(), 2u);
    const ProductsBall* car = pool().CurrentBallsInWorld0()[1];
    // The place where the vehicle appears is kept, since it drives off at 2 units a second while
    // the camera moves there.
    const Vec2 output = car->object()->position();
    EXPECT_EQ(car->_mIndexID, 3);
    EXPECT_EQ(car->Rig()->velocity(), Vec2(-2, 0));
    game->wait(1);
    EXPECT_TRUE(Camera::main()->view().contains(output));
}

TEST_F(EconomyTest, StarsComeAtTheirLevelsAndAGrantLooksTwentyLevelsAhead) {
    startQuiet([] { ownVehicles(2); });
    // Buys level by level without paying and returns the stars of all vehicles together, not those
    // of the one row.
    const auto buyUpTo = [](int row, int level) {
        while (Data::_ballOptionData[row]._mPromotionLevel < level)
            map().BuyOrUpgrateItemBall(row, true);
        return Data::_totalStarCount();
    };
    EXPECT_EQ(buyUpTo(0, 9), 0);
    EXPECT_EQ(buyUpTo(0, 10), 1);
    EXPECT_EQ(Data::_currentBallDatas[0]._msprite2->name, "Car1_1_Detail3");
    EXPECT_EQ(buyUpTo(0, 50), 1);
    EXPECT_EQ(buyUpTo(1, 35), 1);

    // Row 1 has no star at level 35, yet one comes within the next ten levels, so the grant takes
    // it to 45. Its worth grows by ten ordinary levels, with nothing extra for the star. Row 2
    // isn't owned and stays at 0.
    const BigInt worth = Data::_currentBallDatas[1].WorthBase;
    map().UpgradeCarRangeLevel(10);
    EXPECT_EQ(Data::_totalStarCount(), 2);
    EXPECT_EQ(Data::_ballOptionData[1]._mPromotionLevel, 45);
    EXPECT_EQ(Data::_ballOptionData[1]._mlebelPrice, grown(worth, Data::_worldBallDatas[1].WorthFactor, 10));
    EXPECT_EQ(Data::_ballOptionData[2]._mPromotionLevel, 0);

    EXPECT_EQ(buyUpTo(0, 201), 4);
    EXPECT_EQ(Data::_currentBallDatas[0]._mspriteBig->name, "Car1_3");
    EXPECT_EQ(slot(BuffSlot::Stars).Multi, 4);
}

TEST_F(EconomyTest, TheFreeLevelsOfferNeedsLevelTenAVideoAndItsCoolDown) {
    startQuiet([] { Data::_currentLevel(9); });
    // Sets the money to one more than the price, so that the purchase succeeds and leaves next to
    // nothing, and tells whether the offer came up.
    const auto buyWithTheLastMoney = [this] {
        Data::_currentMoney = Data::_currentBallDatas[0].CostBase + 1;
        map().BuyOrUpgrateItemBall(0, false);
        return game->panel() == "UIFreeLevelUpPanel";
    };
    game->wait(30);
    EXPECT_FALSE(buyWithTheLastMoney());
    Data::_currentLevel(10);
    EXPECT_TRUE(buyWithTheLastMoney());
    GameController::_instance->CloseCurrentPanel();
    // At 28 seconds the offer is still cooling down. At 30 it would be due, so the last refusal
    // comes from there being no video.
    game->wait(28);
    EXPECT_FALSE(buyWithTheLastMoney());
    game->wait(2);
    game->android().ads(DesktopAndroid::Ads::None);
    game->frames(2);
    EXPECT_FALSE(buyWithTheLastMoney());
}

TEST_F(EconomyTest, TheTenLevelJumpIsOfferedTwiceAndChangesOnlyWorthAndPrice) {
    startQuiet([] { Data::_currentDiamond(12); });
    int offers = 0;
    // The offer is closed each time it appears, so that a later one would be counted separately.
    // Five hundred calls bring no more than two.
    for (int i = 0; i < 500; ++i) {
        map().FreetoUpgradeBall(0);
        if (game->panel() == "UILevelUpgrade") {
            ++offers;
            GameController::_instance->CloseCurrentPanel();
        }
    }
    EXPECT_EQ(offers, 2);

    // Costs 10 of the 12 diamonds and writes the given worth and price as they are. The level
    // stays at 1.
    map().FreetoUpgradeBall10Time(0, 7000, 9000, 1);
    EXPECT_EQ(Data::_currentDiamond(), 2);
    EXPECT_EQ(Data::_ballOptionData[0]._mlebelPrice, 7000);
    EXPECT_EQ(Data::_currentBallDatas[0].CostBase, 9000);
    EXPECT_EQ(Data::_ballOptionData[0]._mPromotionLevel, 1);
}

// Parts

TEST_F(EconomyTest, PartsReachTheMachinesAtOnceAndAgainAfterARestart) {
    startQuiet();
    const auto& table = Data::_worldPartsDatas;
    const auto twoLevels = [&](size_t row) { return table[row].DataMin + 2 * table[row].Inter; };
    const ProductsBall* piece = put(ProductsBallType::Normal, {0, 9});
    for (int row = OutputEfficiency; row <= Gravity; ++row)
        raisePart(row, 2);
    EXPECT_FLOAT_EQ(piece->Rig()->gravityScale(), twoLevels(Gravity));

    // The first pass reads the machines right after the purchases, the second after a restart,
    // when the values have to come from the store.
    for (int run = 0; run < 2; ++run) {
        game->frames(1);
        // The spawn period doesn't move in equal steps. Each level keeps 2.5 / 3.5 of the distance
        // to `DataMax`, so after two levels about 0.51 of it remains.
        const float remaining = (table[0].DataMin - table[0].DataMax) * (2.5f / 3.5f) * (2.5f / 3.5f);
        EXPECT_NEAR(Data::LoopCreateBallTime, table[0].DataMax + remaining, 1e-4);
        EXPECT_FLOAT_EQ(map().MotionClip()->Speed, twoLevels(PressSpeed));
        EXPECT_FLOAT_EQ(map().MotionClip()->bind("ClipPlane")->localScale().x, twoLevels(PressSize));
        EXPECT_FLOAT_EQ(map().DPlateing()->Speed, twoLevels(CrusherSpeed));
        const SceneObject* teeth = map().DPlateing()->bind("SawPlateR/Teeth");
        EXPECT_EQ(teeth->childCount(), 8);
        EXPECT_FLOAT_EQ(teeth->child(0)->localScale().x, twoLevels(TeethSize));
        // The last two rows of the table aren't in `Part`: they hold the split height of the saws
        // and the radius of an ordinary ball, which rise along with the parts.
        EXPECT_FLOAT_EQ(map().DPlateing()->_DPlateingDivisionPoint, twoLevels(table.size() - 2));
        EXPECT_FLOAT_EQ(Data::normalBallRadio, twoLevels(table.size() - 1));
        restart();
    }
}

TEST_F(EconomyTest, APartNeedsMoreThanItsPriceAndTheLatestPurchaseGetsTheFreeOffer) {
    startQuiet();
    // Gives the player the part's price plus a surplus, tries to buy and returns the level
    // reached. A surplus of 0 must change nothing.
    const auto buy = [](Part part, int surplus) {
        Data::_currentMoney = Data::_currentPartDatas[part].CostBase + surplus;
        map().BuyOrUpgrateItemParts(part, false);
        return Data::_PartsOptionData[part]._mPromotionLevel;
    };
    const BigInt price = Data::_currentPartDatas[PressSpeed].CostBase;
    EXPECT_EQ(buy(PressSpeed, 0), 0);
    EXPECT_EQ(buy(PressSpeed, 1), 1);
    EXPECT_EQ(Data::_currentMoney, 1);
    EXPECT_EQ(Data::_PartsOptionData[PressSpeed]._mlebelBtntext,
              grown(price, Data::_worldPartsDatas[PressSpeed].CostFactor, 1));
    // The free offer comes about a second after the latest purchase. The second purchase, half a
    // second in, starts that second again: nothing 0.8 s later, `Gravity` at 1.1 s. Without the
    // new start the offer would already be there at the first check.
    game->wait(0.5);
    buy(Gravity, 1);
    game->wait(0.8);
    EXPECT_EQ(map().CurrentFreePartsIndex, -1);
    game->wait(0.3);
    EXPECT_EQ(map().CurrentFreePartsIndex, Gravity);

    const Heard& mark = listen("ShowUpgradesExclamation");
    Data::_PartsOptionData[Gravity].isHasVedio = true;
    map().UnLockParts();
    EXPECT_TRUE(mark.last.iShow);
    // With all parts at their cap there's nothing left to offer, so the mark has to go out
    // although a video is ready.
    raiseAllPartsToCap();
    EXPECT_FALSE(mark.last.iShow);
    EXPECT_TRUE(Data::_PartsOptionData[Gravity].isMAX);
}

// The boost switches from fixed top speeds to the parts' own at certain levels; the table must not dip there.
TEST_F(EconomyTest, NoPartLevelSlowsABoostedMachine) {
    startQuiet();
    float press = 0, saw = 0;
    for (int level = 0; level <= 30; ++level) {
        raisePart(PressSpeed, level);
        raisePart(CrusherSpeed, level);
        map().AddSpeedBtnClick(true, true);
        // The boosted speed may fall neither below that of the level before nor below what the
        // part gives without a boost.
        EXPECT_GE(map().MotionClip()->Speed, std::max(press, partValue(PressSpeed))) << "level " << level;
        EXPECT_GE(map().DPlateing()->Speed, std::max(saw, partValue(CrusherSpeed))) << "level " << level;
        press = map().MotionClip()->Speed;
        saw = map().DPlateing()->Speed;
    }
}

// Buffs

TEST_F(EconomyTest, BuffsFillTheirSlotsAndRunOut) {
    startQuiet();
    map().AddDefineBuff("BoostX3");
    map().AddDefineBuff("CashX8");
    // Permanent multipliers add up: 3 + 8 = 11, not 24.
    EXPECT_EQ(slot(BuffSlot::Permanent).Multi, 11);

    std::int64_t seconds = 0;
    // Each further advert takes the next row of the dashboard, up to row 4, which repeats. The
    // multiplier is replaced while the durations add up, less one second each, because adding a
    // buff counts its first second at once.
    for (const int step : {0, 1, 2, 3, 4, 4}) {
        map().AddDefineBuff("CashX2");
        seconds += Data::_dashboardData[step].Duration - 1;
        EXPECT_EQ(slot(BuffSlot::AdvertCash).Multi, static_cast<int>(Data::_dashboardData[step].Multiple));
    }
    EXPECT_EQ(slot(BuffSlot::AdvertCash).duration, seconds);
    EXPECT_EQ(slot(BuffSlot::AdvertCash).mlevel, 4);
    // Six purchases share one countdown; a second one would make the time run twice as fast.
    EXPECT_EQ(scheduler().placeCount("LoopCheckBuffState2"), 1);

    // In this slot the later event replaces the earlier, its duration included.
    map().AddDefineBuff("4Multi");
    map().AddDefineBuff("8Multi");
    EXPECT_EQ(slot(BuffSlot::RandomEvent).Multi, 8);
    EXPECT_EQ(slot(BuffSlot::RandomEvent).duration, static_cast<int>(Data::_randomContent.MultiTime_8) - 1);

    // After one tick 3700 s remain, an hour, a minute and 40 seconds, of which this text leaves
    // out the hour: 1:40. The advert's text keeps it: 90060 s are 25:1:0.
    slot(BuffSlot::RandomEvent).duration = 3701;
    slot(BuffSlot::AdvertCash).duration = 90061;
    game->wait(1.1);
    EXPECT_EQ(map().buffDuration, "1:40");
    EXPECT_EQ(map().timeTextBuffADS, "25:1:0");

    // The last text is from the tick before the end; reaching 0 clears the multiplier but not the
    // text.
    slot(BuffSlot::AdvertCash).duration = 2;
    game->wait(2);
    EXPECT_EQ(slot(BuffSlot::AdvertCash).Multi, 0);
    EXPECT_EQ(map().timeTextBuffADS, "0:0:1");
}

// An absence that ended before the boost was bought must not be taken off its time.
TEST_F(EconomyTest, TimeAwayBeforeACashBoostDoesNotShortenIt) {
    startQuiet();
    game->away(5000);
    map().AddDefineBuff("CashX2");
    EXPECT_EQ(slot(BuffSlot::AdvertCash).duration, Data::_dashboardData[0].Duration - 1);
}

TEST_F(EconomyTest, FirepowerTakesTheMachinesOverThroughARestartAndGivesThemBack) {
    startQuiet();
    const float height = map().DPlateing()->_DPlateingDivisionPoint;
    startSpecialBuff("Firepower");
    // The level is bought and the tap made while Firepower runs. Neither may change the machines,
    // and the tap isn't counted as a boost.
    raisePart(PressSpeed, 1);
    map().AddSpeedBtnClick(false, false);
    EXPECT_EQ(map().Boost_Num, 0);
    for (int run = 0; run < 2; ++run) {
        if (run == 1)
            restart(2);
        EXPECT_FLOAT_EQ(Data::LoopCreateBallTime, 0.8f);
        EXPECT_EQ(map().MotionClip()->Speed, 6.5f);
        EXPECT_EQ(map().DPlateing()->Speed, 0.1f);
        EXPECT_FLOAT_EQ(map().DPlateing()->_DPlateingDivisionPoint, height + 0.3f);
        EXPECT_EQ(Time::timeScale(), 2);
    }

    // An hour outlasts the buff. Giving back means the parts' present values, with the level
    // bought in the meantime, and the split height exactly as it was, without a remainder of the
    // 0.3.
    game->away(3600);
    game->wait(1);
    EXPECT_EQ(slot(BuffSlot::Special).StrID, "");
    EXPECT_EQ(Data::LoopCreateBallTime, 4);
    EXPECT_EQ(map().MotionClip()->Speed, partValue(PressSpeed));
    EXPECT_EQ(map().DPlateing()->Speed, partValue(CrusherSpeed));
    EXPECT_EQ(map().DPlateing()->_DPlateingDivisionPoint, height);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(EconomyTest, TheOtherSpecialBuffsEachTakeOnlyTheirOwnPart) {
    // `SpOutPut` shortens the spawn period and leaves the time scale alone; `Lubricant` does the
    // reverse.
    startQuiet();
    startSpecialBuff("SpOutPut");
    EXPECT_EQ(Data::LoopCreateBallTime, Data::_randomContentSP.SpOutPutData);
    EXPECT_EQ(Time::timeScale(), 1);
    game->wait(Data::_randomContentSP.SpOutPutTime);
    EXPECT_EQ(Data::LoopCreateBallTime, 4);

    startSpecialBuff("Lubricant");
    EXPECT_EQ(Data::LoopCreateBallTime, 4);
    EXPECT_EQ(Time::timeScale(), 2);
}

// Part levels bought while a buff drives the machines: stored whole at once, on the machines when the buff ends.
TEST_F(EconomyTest, APartBoughtDuringASpecialBuffWaitsForItsEndWithoutWeakeningIt) {
    const auto machines = [] {
        return Machines{Data::LoopCreateBallTime, map().MotionClip()->Speed, map().DPlateing()->Speed,
                        map().DPlateing()->_DPlateingDivisionPoint};
    };
    const auto fromParts = [] {
        return Machines{partValue(OutputEfficiency), partValue(PressSpeed), partValue(CrusherSpeed),
                        Data::teenthClipPosData._mPartData};
    };
    // The flags tell which values the buff holds. The split height goes with the saws, so it has
    // no flag of its own.
    const struct {
        std::string_view kind;
        bool output, press, saw;
    } cases[] = {
        {"SpOutPut", true, false, false},
        {"Lubricant", false, true, true},
        {"Firepower", true, true, true},
        {"RareMetals", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        startQuiet();
        // The split height has the last but one row of the table, and each crusher level raises it
        // by that row's `Inter`.
        const float split = Data::teenthClipPosData._mPartData, step = Data::_worldPartsDatas.end()[-2].Inter;
        startSpecialBuff(c.kind);
        const Machines buffed = machines();
        for (const Part part : {OutputEfficiency, PressSpeed, CrusherSpeed})
            raisePart(part, 2);
        // The stored value takes both steps at once, even while the machine is kept at the buff's
        // height.
        EXPECT_NEAR(Data::teenthClipPosData._mPartData, split + 2 * step, 1e-5);
        // What the buff holds must be unchanged, and what it doesn't hold must already follow the
        // parts.
        const Machines now = machines(), parts = fromParts();
        EXPECT_EQ(now.output, c.output ? buffed.output : parts.output);
        EXPECT_EQ(now.press, c.press ? buffed.press : parts.press);
        EXPECT_EQ(now.saw, c.saw ? buffed.saw : parts.saw);
        EXPECT_EQ(now.split, c.saw ? buffed.split : parts.split);

        slot(BuffSlot::Special).duration = 1;
        game->wait(1.1);
        EXPECT_EQ(machines(), fromParts());
        // With the buff over, a purchase reaches the machine directly. Three steps from the first
        // height show that nothing of the buff's own shift was left in it.
        raisePart(CrusherSpeed, 3);
        EXPECT_NEAR(map().DPlateing()->_DPlateingDivisionPoint, split + 3 * step, 1e-5);
    }
}

// `RareMetals` drives no machine itself, so whatever Firepower had taken over must go back to the
// parts when the slot changes hands.
TEST_F(EconomyTest, ABuffThatReplacesFirepowerGetsAnOrdinaryLine) {
    startQuiet();
    startSpecialBuff("Firepower");
    startSpecialBuff("RareMetals");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Data::LoopCreateBallTime, partValue(OutputEfficiency));
    EXPECT_EQ(map().MotionClip()->Speed, partValue(PressSpeed));
}

TEST_F(EconomyTest, TheEndOfAHoldLeavesFirepowerRunning) {
    startQuiet();
    // Begins a hold and lets go at once. What the release still has to wind down must not reset
    // the time scale of a buff that started after it.
    map().AddSpeedBtnClick(true, true);
    map().AddSpeedBtnClick(true, false);
    startSpecialBuff("Firepower");
    game->wait(3);
    EXPECT_EQ(Time::timeScale(), 2);
}

// Speed boost

TEST_F(EconomyTest, TapsRaiseTheBoostWhichFallsByTwoASecond) {
    startQuiet();
    // Three of five taps are 0.6 of the way. The press gains its limit of 2 by that share, 1 + 2 *
    // 0.6 = 2.2, and the time scale becomes 1 + 0.6 = 1.6. The count falls from 3 to 1 and then
    // stops at 0, where the loop ends itself.
    Data::_accelerate = {._MaxClick = 5, ._PressLimitMultiple = 2, ._ReduceTime = 2, ._MaxKeepTime = 3};
    for (int tap = 0; tap < 3; ++tap)
        map().AddSpeedBtnClick(false, false);
    EXPECT_FLOAT_EQ(map().MotionClip()->Speed, partValue(PressSpeed) * 2.2f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.6f);
    EXPECT_TRUE(map().isSppedUp);
    game->wait(2.1);
    EXPECT_EQ(map().btnCount, 1);
    game->wait(1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(map().MotionClip()->Speed, partValue(PressSpeed));
    EXPECT_EQ(scheduler().placeCount("loopClickCount"), 0);
}

TEST_F(EconomyTest, TopSpeedGlowsYellowAndCountsOnlyTheTimeSpentThere) {
    startQuiet();
    Data::_accelerate = {._MaxClick = 2, ._PressLimitMultiple = 1, ._ReduceTime = 1, ._MaxKeepTime = 3};
    // Three taps are one more than `_MaxClick`, so the top is reached.
    const auto tapToTheTop = [] {
        for (int tap = 0; tap < 3; ++tap)
            map().AddSpeedBtnClick(false, false);
    };
    const auto glows = [] {
        return std::array{
            map().MotionClip()->bind<SpriteRenderer>("ClipPlane/Sprite/GlowSprite")->color(),
            map().DPlateing()->bind("SawPlateL/Teeth")->child(0)->bind<SpriteRenderer>("GlowSprite")->color()};
    };
    const auto boostTime = [] { return Data::_achievementBuriedPoint._BoostTime.toDouble(); };

    tapToTheTop();
    EXPECT_THAT(glows(), testing::Each(*Color::fromHex("FFDD00")));
    // Two seconds pass before the taps are renewed, which then hold the top for `_MaxKeepTime`, 3
    // more. That makes 5; the five seconds away aren't counted.
    game->wait(2);
    tapToTheTop();
    game->away(5);
    game->wait(6);
    EXPECT_NEAR(boostTime(), 5, 1);
    EXPECT_THAT(glows(), testing::Each(Color().withAlpha(0)));

    // A spell that a hold cuts short must not run on until the next one ends.
    tapToTheTop();
    map().AddSpeedBtnClick(true, true);
    map().AddSpeedBtnClick(true, false);
    // The twenty seconds after the cut must not be counted. The last spell adds about 3 to the 5
    // from before.
    game->wait(20);
    tapToTheTop();
    game->wait(4);
    EXPECT_NEAR(boostTime(), 8, 2);
}

TEST_F(EconomyTest, TopSpeedThatAHoldOrABuffCutsShortCountsUpToTheCut) {
    const struct {
        std::string_view name;
        std::function<void()> cut;
    } cases[] = {
        {"hold",
         [] {
             map().AddSpeedBtnClick(true, true);
             map().AddSpeedBtnClick(true, false);
         }},
        {"Lubricant", [] { startSpecialBuff("Lubricant"); }},
        {"Firepower", [] { startSpecialBuff("Firepower"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startQuiet();
        // The top could be kept for 10 seconds but is cut after 4, and 15 more pass. Exactly 4
        // shows that counting stopped at the cut, neither at the limit nor at the end of the wait.
        Data::_accelerate = {._MaxClick = 2, ._PressLimitMultiple = 1, ._ReduceTime = 1, ._MaxKeepTime = 10};
        for (int tap = 0; tap < 3; ++tap)
            map().AddSpeedBtnClick(false, false);
        game->wait(4);
        c.cut();
        game->wait(15);
        EXPECT_EQ(Data::_achievementBuriedPoint._BoostTime, 4);
    }
}

// Random events

TEST_F(EconomyTest, TheDrawFollowsTheWeightsAndGivesNoMultiplierWhileOneRuns) {
    startQuiet();
    const auto draw = [] {
        std::map<std::string, int> counts;
        for (int i = 0; i < 2000; ++i)
            ++counts[ProjectSpecific::RandomEvent().StrID];
        return counts;
    };
    // The weights add up to 100, yet `4Multi` is expected in 41 of 100 draws, not 30, and one of
    // the four kinds doesn't come up at all. For 2000 draws the standard deviations are about 22
    // and 13, so the margins of 80 and 50 leave room for chance.
    Data::_randomContent.AllWeight = {{"FreeGem", 10}, {"4Multi", 30}, {"8Multi", 10}, {"FreeMoney", 50}};
    const auto counts = draw();
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts.at("4Multi"), 820, 80);
    EXPECT_NEAR(counts.at("8Multi"), 200, 50);
    // While a multiplier runs, every draw must give money.
    map().AddDefineBuff("4Multi");
    EXPECT_EQ(draw()["FreeMoney"], 2000);
}

TEST_F(EconomyTest, TheCrateDropsFromLevelThreeLeavesUntappedAndOpensItsOfferWhenTapped) {
    startStored();
    RandomContent& settings = Data::_randomContent;
    settings.StartTime = 5;
    settings.FadeTime = 4;
    settings.InterValTime = 6;
    const ProjectSpecific& crate = *map()._projectSpecific;
    // Ten seconds below level three don't count: after the level is reached, `StartTime` still has
    // to pass in full, so there's no crate at 4.5 s and one at 6.5 s.
    game->wait(10);
    Data::_currentLevel(3);
    game->wait(4.5);
    EXPECT_FALSE(crate.isOut());
    game->wait(2);
    EXPECT_TRUE(crate.isOut());

    // Waits for the crate to sink to the height of the press. The limit of 1800 frames, a minute,
    // keeps a crate that hangs in the air from stopping the tests.
    for (int frame = 0; frame < 1800 && crate.object()->position().y > map().GetMotionClipPos().y; ++frame)
        game->frames(1);
    // `FadeTime` is counted from there: still out after 3.5 of 4 seconds, gone 6 seconds later.
    game->wait(3.5);
    EXPECT_TRUE(crate.isOut());
    game->wait(6);
    EXPECT_FALSE(crate.isOut());

    game->wait(24);
    game->tap(Playtest::worldTarget(crate.object()->position()));
    EXPECT_EQ(game->panel(), "UILuck");
    EXPECT_FALSE(crate.isOut());
}

TEST_F(EconomyTest, SpecialBuffsAreOfferedEverySecondWhileFreeAndThenOnTheirTimetable) {
    // With two subscriptions an offer comes every second, but none while the award panel is open.
    startQuiet([] { Data::subscribedCount = 2; });
    const Heard& offers = listen("AppearSpBUff");
    game->wait(3);
    EXPECT_EQ(offers.count, 3);
    map().isInAwardRandomBuffPanel = true;
    game->wait(3);
    EXPECT_EQ(offers.count, 3);

    Data::subscribedCount = 0;
    // Offers are now due at 5, 15 and 25 seconds. The buff runs for 18 and holds back the first
    // two, so at 16 s none has come, by 23 s both have, and by 27 s the third.
    Data::_randomContentSP.StartTime = 5;
    Data::_randomContentSP.StartTimeMult = 10;
    Data::_randomContentSP.RareMetalsTime = 18;
    startSpecialBuff("RareMetals");
    game->wait(16);
    EXPECT_EQ(offers.count, 3);
    game->wait(7);
    EXPECT_EQ(offers.count, 5) << "the offers due at 5 and 15 s are caught up";
    game->wait(4);
    EXPECT_EQ(offers.count, 6);
}

// Level

TEST_F(EconomyTest, LevelsArePaidInExperienceOrByAdvert) {
    startQuiet();
    const struct {
        int experience;
        bool advert;
        // Reaching the requirement is enough, and the surplus is carried over: 700000 - 673380 =
        // 26620. The next requirement is 1.72 times the last, cut to a whole number: 673380 gives
        // 1158213, which gives 1992126. An advert raises the level without taking any experience.
        int level, left, requirement;
    } steps[]{
        {1, false, 2, 0, 673380},
        {673379, false, 2, 673379, 673380},
        {700000, false, 3, 26620, 1158213},
        {5, true, 4, 5, 1992126},
    };
    for (const auto& step : steps) {
        Data::_currentExp = step.experience;
        map().OnlevelUpState(step.advert);
        EXPECT_EQ(Data::_currentLevel(), step.level);
        EXPECT_EQ(Data::_currentExp, step.left);
        EXPECT_EQ(Data::_currentLevelMaxExp, step.requirement);
    }
    Data::_currentExp = Data::_currentLevelMaxExp = 99000000;
    MapRoot::OnlevelUpStateOffline();
    EXPECT_EQ(Data::unitlength, 1);
}

TEST_F(EconomyTest, TheAdvertLevelUpIsJudgedAfterItsCoolDownAndFollowsTheVideo) {
    startQuiet([] { Data::levelUpCD = 5; });
    const Heard &judged = listen("JudgeADSLevelUpExp"), &shown = listen("ShowADSLevelUpBtn"),
                &hidden = listen("ShowOrHideADSLevelUpButton");
    listen("UpdateADSButtonState");
    game->wait(8);
    // Eight seconds are well past the cool-down of five, and the judging must still have happened
    // just once.
    EXPECT_EQ(judged.count, 1);

    // The button appears while there's a video and goes when the videos stop. Later checks must
    // not repeat either message.
    map().enoughExp = true;
    map().LoopJugdeHasADS();
    game->android().ads(DesktopAndroid::Ads::None);
    game->wait(1.5);
    map().enoughExp = false;
    game->wait(3);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(hidden.count, 1);
}

// Cool-downs, gift and truck

TEST_F(EconomyTest, CoolDownsCountOnThroughAnAbsence) {
    startQuiet();
    Data::FastCashCD = 3661;
    // Starting a countdown takes its first second at once, so both stand at 89999 s. The diamond's
    // text leaves out whole days and shows 0:59:59, while the shop's counts the hours on and shows
    // 24:59:59.
    Data::FreeDiamondCD = Data::shopGiftColdTime = 90000;
    map().LoopFastCashCD();
    map().LoopFreeDiamondCD();
    map().LoopShopGiftTime();
    EXPECT_EQ(map().timeText, "1:1:0");
    EXPECT_EQ(map().FreeDiamondCDStr, "0:59:59");
    EXPECT_EQ(map().shopGiftTimeStr, "24:59:59");

    // A clock that went backwards leaves the countdown as it is.
    game->away(-500);
    EXPECT_EQ(Data::FastCashCD, 3660);
    const Heard& shopRefresh = listen("ShopCustonScrollCtrl");
    game->away(100000);
    game->wait(3);
    // This value isn't held at 0: the whole absence and one more tick are taken off. The shop's
    // time stops at 0, clears its text and has the shop refreshed.
    EXPECT_EQ(Data::FastCashCD, 3660 - 100000 - 1);
    EXPECT_EQ(Data::shopGiftColdTime, 0);
    EXPECT_EQ(map().shopGiftTimeStr, "");
    EXPECT_GE(shopRefresh.count, 1);
}

TEST_F(EconomyTest, TheGiftClockCountsToMidnightAndRotatesOnce) {
    options.clock = DateTime::fromLocal({2026, 3, 2, 23, 59, 0});
    startQuiet();
    // Year, month and day without leading zeros: 2026, 3, 2.
    EXPECT_EQ(Data::giftDateTime, "202632");
    EXPECT_THAT(map().gameGiftTime, testing::StartsWith("0:0:"));
    // Less than a minute is left, and a minute is about 0.0007 of a day.
    EXPECT_LT(map().gameGiftTimeValue, 0.001f);
    // The first absence crosses midnight and changes the gift. The second passes another midnight
    // in the same run and must leave the gift and its date as they are.
    for (const double seconds : {60, 86400}) {
        game->away(seconds);
        game->wait(1);
        EXPECT_EQ(Data::giftID, 1);
        EXPECT_TRUE(Data::noBuyGift);
        EXPECT_EQ(Data::giftDateTime, "202633");
    }
}

TEST_F(EconomyTest, TheTruckTakesEightHoursFromItsFirstOrder) {
    startQuiet();
    const BaseBuff& trip = slot(BuffSlot::Truck);
    map().BeginTransportTruckAward();
    EXPECT_EQ(map().truckDuration, "7:59:59");
    // 28000 of the 28800 seconds pass while the game is closed. The margin of 10 covers the time
    // the loading takes.
    restart(28000);
    const std::int64_t left = trip.duration;
    EXPECT_NEAR(static_cast<double>(left), 800, 10);
    // A further order doesn't begin a new trip: it only counts one second, as starting the loop
    // does, and must not add a second loop.
    map().BeginTransportTruckAward();
    EXPECT_EQ(trip.duration, left - 1);
    EXPECT_EQ(scheduler().placeCount("LoopTruckPanel"), 1);

    slot(BuffSlot::Truck).duration = 3;
    game->wait(2.5);
    EXPECT_FALSE(map().isGainTruck);
    game->wait(1);
    EXPECT_TRUE(map().isGainTruck);
    EXPECT_EQ(trip.duration, 0);
    // `mlevel` goes up with each order, so the two so far make 2.
    EXPECT_EQ(trip.mlevel, 2);
    EXPECT_EQ(map().truckDuration, "00:00:00");

    // It arrived during the video of one more order.
    map().BeginTransportTruckAward();
    restart();
    // The restart must neither lose the arrival nor begin another eight hours.
    EXPECT_TRUE(map().isGainTruck);
    EXPECT_EQ(trip.mlevel, 3);
}

// Achievements

TEST_F(EconomyTest, AchievementsAreClaimedOneLevelAtATime) {
    startQuiet();
    // Replaces the tables, the current targets and the displayed rows together, since all three
    // describe the same levels and have to agree. The references below are taken after that,
    // because assigning the lists would have replaced what they refer to.
    Data::_worldAchievementsDatas["Curshed"] = {{5, 10, 20, 40}, {"100", "500", "2000", "10000"}};
    Data::_worldAchievementsDatas["LifeTimeCash"] = {{7, 9}, {"1000", "5000"}};
    Data::_currentAchievementsDatas = {{"Curshed", 0, 5, 100}, {"LifeTimeCash", 0, 7, 1000}};
    Data::_achievementsData = {{._StrID = "Curshed"}, {._StrID = "LifeTimeCash"}};
    Data::_currentDiamond(0);
    const AchievementOptionData &crushed = Data::_achievementsData[0], &cash = Data::_achievementsData[1];
    const Heard& mark = listen("ShowAchievementTips");

    // The target of 1000 isn't reached by 999999 but by one more, so this achievement counts in
    // thousands.
    Data::addLifeTimeCash(999999);
    game->wait(1);
    EXPECT_FALSE(mark.last.iShow);
    Data::addLifeTimeCash(1);
    Data::_achievementBuriedPoint._CurshedNum = 2500;
    game->wait(1);
    EXPECT_TRUE(mark.last.iShow);
    // A count of 2500 passes three targets of the first achievement, but only the level in turn is
    // offered: 5 + 7 = 12.
    EXPECT_EQ(map()._totalAchGemMatch, 12);

    map().AddDiamond(5, "Curshed");
    EXPECT_EQ(crushed._targetNum, "500");
    EXPECT_TRUE(crushed.canGather);
    // The advert doubles what can be claimed now, 10 and 7, and moves both on by one level.
    map().SendGemWhenADSSuccess();
    EXPECT_EQ(Data::_currentDiamond(), 5 + 2 * (10 + 7));
    EXPECT_TRUE(cash.isMAX);
    EXPECT_FALSE(crushed.isMAX);
    map().SendGemWhenADSSuccess();
    // `isMAX` comes with arriving at the last level, not with claiming it: its reward of 40 is
    // still displayed while nothing remains to be collected.
    EXPECT_TRUE(crushed.isMAX);
    EXPECT_EQ(crushed._reworldNum, 40);
    EXPECT_EQ(map()._totalAchGemMatch, 0);
}

TEST_F(EconomyTest, CollectAllPaysForALevelReachedSinceTheLastCheck) {
    startQuiet();
    Data::_currentDiamond(0);
    const CurrentAchievementData crushed = Data::_currentAchievementsDatas[0];
    // The target is met exactly and no time passes before the claim, so collecting has to check
    // the achievements itself.
    Data::_achievementBuriedPoint._CurshedNum = crushed._targetNum;
    map().SendGemWhenADSSuccess();
    EXPECT_EQ(Data::_currentAchievementsDatas[0]._mLevel, crushed._mLevel + 1);
    EXPECT_EQ(Data::_currentDiamond(), 2 * crushed._reworldNum);
}

// Coming back

TEST_F(EconomyTest, LeavingJustAsTheLoadingEndsKeepsTheTimeAway) {
    // Leaves in the first frame in which the controller exists, once by quitting and once by a
    // pause. Either would store a new leave time, and the eight hours before it must be paid all
    // the same, the truck's trip included.
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "quit" : "pause");
        const TempFolder store;
        options.dataFolder = store.path();
        startStored([] { map().BeginTransportTruckAward(); });
        game->quit();
        options.clock = game->clock();
        game.reset();
        game = std::make_unique<Playtest>(options);
        // The absence falls into the loading, before the main screen could pay for it.
        game->away(28800);
        while (!GameController::_instance)
            game->frames(1);
        if (quits) {
            restart();
        } else {
            game->away(1);
            game->wait(1);
        }
        EXPECT_EQ(game->panel(), "UIGather");
        EXPECT_TRUE(map().isGainTruck);
        // The game has to end before `store` goes out of scope, which owns the folder it saves to.
        game.reset();
    }
}

/// Without a pause or a quit in between, as a crash or a flat battery would.
class KilledReturn : public EconomyTest {
protected:
    void killAndStartAgain(double secondsLater) {
        // Takes the clock from the run that is dropped and starts the next one without telling the
        // old one to quit, so that only what it had stored before counts.
        options.clock.milliseconds = game->clock().milliseconds + std::llround(secondsLater * 1000);
        start();
    }
};

TEST_F(KilledReturn, PaysEverySecondAwayOnce) {
    constexpr int eightHours = 8 * 3600, minute = 60;
    startStored([] { ownVehicles(2); });
    const BigInt perSecond = GameController::caculateUnLuckType();
    // The loading takes a few seconds of its own, so the time away is read where the game measured it.
    const auto offered = [&] {
        EXPECT_EQ(game->panel(), "UIGather");
        EXPECT_EQ(Data::waitingMoney, perSecond * Data::timeD_value);
        return Data::timeD_value;
    };
    restart(eightHours);
    const std::int64_t first = offered();
    EXPECT_GE(first, eightHours);

    killAndStartAgain(minute);
    // The first offer was still waiting when the game was killed, so the second must cover both
    // absences.
    EXPECT_GE(offered(), first + minute);
    const BigInt money = Data::_currentMoney + Data::waitingMoney;

    // A pause hands the waiting income to the store, so the next return pays only what came since.
    game->away(0);
    killAndStartAgain(minute);
    EXPECT_LT(offered(), 2 * minute);
    EXPECT_EQ(Data::_currentMoney, money);
}

TEST_F(KilledReturn, BeginsTheDayOnce) {
    startStored([] {
        // Equal numbers mean that the third day's reward was taken, so the next day may move on to
        // 4.
        Data::DailyCheckInIndex = Data::DailyCheckDay = 3;
        Data::TapCarCount = 9;
    });
    restart(86400);
    EXPECT_EQ(Data::DailyCheckDay, 4);
    EXPECT_EQ(Data::TapCarCount, 0);

    // The new day must have been stored when it began; otherwise the start after the kill would
    // begin it again and go on to day 5.
    killAndStartAgain(60);
    EXPECT_EQ(Data::DailyCheckDay, 4);
    EXPECT_EQ(Data::TapCarCount, 0);

    // A count made and stored on the same day has to survive, which a second reset would show.
    Data::TapCarCount = 2;
    game->away(1);
    killAndStartAgain(60);
    EXPECT_EQ(Data::DailyCheckDay, 4);
    EXPECT_EQ(Data::TapCarCount, 2);
}

TEST_F(KilledReturn, APauseWhileLoadingLeavesTheNewDayAndTheTimeAwayToTheNextStart) {
    // In the first week the loading scene's own day check begins the day, from its first frame on.
    for (const int framesBeforePause : {0, 3, 20}) {
        SCOPED_TRACE(framesBeforePause);
        startStored([] {
            ownVehicles(2);
            Data::DailyCheckInIndex = Data::DailyCheckDay = 3;
            Data::TapCarCount = 9;
        });
        game->quit();
        options.clock.milliseconds = game->clock().milliseconds + 86400 * 1000LL;
        game.reset();
        game = std::make_unique<Playtest>(options);
        game->frames(framesBeforePause);
        // Confirms that the pause falls into the loading, which is what this test is about.
        ASSERT_TRUE(game->panel().empty()) << "the main screen came up before the pause";
        // This pause must store neither a leave time nor a day that is only half begun: the next
        // start still sees a full day and a minute away, and the check-in moves on once, to 4 and
        // not 5.
        game->away(0);

        killAndStartAgain(60);
        EXPECT_EQ(Data::DailyCheckDay, 4);
        EXPECT_EQ(Data::TapCarCount, 0);
        EXPECT_GE(Data::timeD_value, 86400 + 60);
        EXPECT_EQ(game->panel(), "UIGather");
    }
}

TEST_F(KilledReturn, NeverWindsACountdownBack) {
    startStored([] { map().BeginTransportTruckAward(); });
    game->away(600);
    const std::int64_t left = slot(BuffSlot::Truck).duration;
    killAndStartAgain(0);
    // Strictly less, since the loading takes time of its own even when the next start follows at
    // once. A countdown loaded without that time would stand at `left` or above.
    EXPECT_LT(slot(BuffSlot::Truck).duration, left);
}

TEST_F(EconomyTest, OfflineIncomeIsPaidFromTenSecondsUpToADay) {
    const struct {
        int secondsAway, boostSeconds, paidSeconds;
    } cases[]{{9, 0, 0}, {-100, 0, 0}, {10, 0, 10}, {3 * 86400, 0, 86400}, {100, 500, 300}, {600, 500, 600}};
    startQuiet([] { ownVehicles(2); });
    Data::_ballOptionData[0]._mlebelPrice = 3000;
    Data::_ballOptionData[1]._mlebelPrice = 5000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        slot(BuffSlot::AdvertCash) = {.duration = c.boostSeconds, .Multi = 3};
        Data::DailyCheckInIndex = Data::DailyCheckDay;
        const BigInt money = Data::_currentMoney;
        game->away(c.secondsAway);
        EXPECT_EQ(game->panel() == "UIGather", c.paidSeconds > 0);
        if (c.paidSeconds > 0) {
            // Filling the panel again credits what waits in it.
            GameController::_instance->OpenUIGather(0, false);
            game->wait(2);
        }
        // The two vehicles are worth 3000 + 5000 and each second pays twice that, 16000.
        EXPECT_EQ(Data::_currentMoney - money, BigInt(16000) * c.paidSeconds);
    }
}

TEST_F(EconomyTest, ADamagedLeaveTimeIsSetAsideAndPaysNothing) {
    startQuiet();
    // The first text isn't a number and the second is too large for 64 bits. Checking twice must
    // log one problem, since the damaged text has moved to its own key by then.
    for (const char* text : {"12x4", "99999999999999999999999"}) {
        Prefs::setString("GatherImdex", text);
        GameController::_instance->CheckGatherShow();
        GameController::_instance->CheckGatherShow();
        EXPECT_EQ(log.takeProblems().size(), 1u);
        EXPECT_EQ(Prefs::getString("GatherImdex.damaged"), text);
        EXPECT_EQ(game->panel(), "UIMainFactory");
    }
}

TEST_F(EconomyTest, AReturnOnALaterDayStartsTheDayOnceAndTheTutorialGetsNoIncome) {
    start();
    Data::_ballOptionData[0].IsUpgrades = true;
    // The seventh reward was taken, so the new day wraps round to day 1 with nothing taken yet.
    Data::DailyCheckInIndex = Data::DailyCheckDay = 7;
    Data::TapCarCount = 9;
    game->away(86400);
    EXPECT_EQ(Prefs::getString("CurrentDay"), "20260303");
    EXPECT_EQ(Data::DailyCheckDay, 1);
    EXPECT_EQ(Data::DailyCheckInIndex, 0);
    EXPECT_EQ(Data::TapCarCount, 0);
    EXPECT_NE(game->panel(), "UIGather");

    // One minute later it's still the same day, so the count must stay.
    Data::TapCarCount = 2;
    game->away(60);
    EXPECT_EQ(Data::TapCarCount, 2);
}

TEST_F(EconomyTest, PlayTimeIsCountedInFramesAndAPauseReportsTheRunInBuckets) {
    startQuiet();
    const BigInt today = Data::TimeInApp, ever = Data::_achievementBuriedPoint._TimeInApp;
    // At 30 frames a second 90 frames are 3 seconds, added both to the day's time and to the
    // total.
    game->frames(90);
    EXPECT_EQ(Data::TimeInApp - today, 3);
    EXPECT_EQ(Data::_achievementBuriedPoint._TimeInApp - ever, 3);
    // 90125 s are 25 h 2 min 5 s, and whole days are left out of the text.
    EXPECT_EQ(GameController::NumToHMS(90125), "01:02:05");

    map().Boost_Num = 61;
    map().VehicleLvUp_Num = 5;
    map().UpgradesLvUp_Num = 3;
    log.takeNotes();
    game->away(1);
    const std::vector<std::string> notes = log.takeNotes();
    // The buckets differ from counter to counter: 5 vehicle levels fall into bucket 1, but 3 part
    // levels into bucket 2. The pause also sets the boost counter back to 0, so the next report
    // begins afresh.
    for (const auto& [key, bucket] : {std::pair{"WhenKill_Boost_Num", ":5"},
                                      {"WhenKill_VehicleLvUp_Num", ":1"},
                                      {"WhenKill_UpgradesLvUp_Num", ":2"}})
        EXPECT_THAT(notes, testing::Contains(testing::HasSubstr(Data::statisticsDatas.at(key).KeyValue + bucket)));
    EXPECT_EQ(map().Boost_Num, 0);
}

} // namespace
} // namespace scrapline
