/*
 * Plays through the panels that offer rewards for videos, diamonds or a plain yes, and checks the
 * payout, the buff slots and the return to the main screen. Tests start a stored game, set the
 * video behaviour with ads, open a panel, let its clip run for clipTime and then tap. Results are
 * read from Data and slot, while pending counts the timed loops a panel has running, which must
 * drop to 0 once it is closed. Several tests tap twice in a row on purpose, to show that one offer
 * pays once.
 */
#include "simulation/MapRoot.h"
#include "simulation/ProjectSpecific.h"
#include "tests/ui/panels/PanelTest.h"
#include "ui/panels/UILuck.h"

#include <fmt/core.h>

namespace scrapline {
namespace {

using OfferPanels = PanelTest;

class RandomEventPanel : public PanelTest {
protected:
    const std::string video = "UILuck/Panel_Luck/Button", diamonds = "UILuck/Panel_Luck/ButtonNo",
                      close = "UILuck/Panel_Luck/Button_Close";

    void offer(std::string_view kind) {
        gameController().OpenUILuck(ProjectSpecific::GetRandomtex(kind));
        game->wait(clipTime);
    }
    // The amount of a money event before its factor: income per second times FreeMoneyTime, cut to
    // whole seconds. It uses the income at the time of the call.
    static BigInt plainAmount() {
        return GameController::caculateUnLuckType() * static_cast<int>(Data::_randomContent.FreeMoneyTime);
    }
};

TEST_F(RandomEventPanel, OpensByATapOnTheFallingCrate) {
    startStored([] { Data::_currentLevel(3); });
    ProjectSpecific* crate = factoryMap()._projectSpecific;
    crate->movingBall();
    // Lets the crate fall until its y is 3 or less, for at most 60 steps. A crate that stays up
    // therefore fails at the panel check below and does not hang the test.
    for (int second = 0; second < 60 && crate->object()->position().y > 3; ++second)
        game->wait(1);
    tapAndSettle(Playtest::worldTarget(Vec2(crate->object()->position())));
    ASSERT_EQ(game->panel(), "UILuck");
    EXPECT_FALSE(crate->isOut());
    tapAndSettle(close);
    expectBackOnMainScreen("UILuck");
}

TEST_F(RandomEventPanel, EachChoiceOfAMoneyEventPaysItsAmountOnce) {
    startStored();
    // Closing pays the plain amount once, diamonds pay it eight times and a whole video five
    // times, while a skipped video pays nothing. The diamond case runs with Ads::None, which shows
    // that it needs no video.
    const struct {
        std::string button;
        Ads ads;
        int times;
        float diamondsLeft;
    } choices[] = {{close, Ads::Reward, 1, 20},
                   {diamonds, Ads::None, 8, 20 - Data::_randomContent.GemCount},
                   {video, Ads::Reward, 5, 20},
                   {video, Ads::Skip, 0, 20}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(fmt::format("{} for {} times", choice.button, choice.times));
        restart();
        Data::_currentDiamond(20);
        ads(choice.ads);
        offer("FreeMoney");
        EXPECT_EQ(game->text("UILuck/Panel_Luck/MoneyText"), moneyText(plainAmount()));
        const BigInt money = Data::_currentMoney, experience = Data::_currentExp, lifetime = Data::LifeTimeCash;

        game->tap(choice.button);
        // Two further choices arrive before clipTime has passed. The direct call reaches
        // OnbuttonNo even where a tap would miss the button, and neither may pay again or take
        // diamonds.
        game->tap(diamonds);
        game->find("UILuck")->get<UILuck>()->OnbuttonNo();
        game->wait(clipTime);

        const BigInt paid = plainAmount() * choice.times;
        EXPECT_EQ(Data::_currentMoney - money, paid);
        EXPECT_EQ(Data::_currentExp - experience, paid);
        EXPECT_EQ(Data::LifeTimeCash - lifetime, paid);
        EXPECT_EQ(Data::_currentDiamond(), choice.diamondsLeft);
        expectBackOnMainScreen("UILuck");
    }
}

TEST_F(RandomEventPanel, StaysOpenWhileAChoiceCannotBePaid) {
    startStored();
    const float price = Data::_randomContent.GemCount;
    Data::_currentDiamond(price - 1);
    ads(Ads::None);
    offer("FreeMoney");
    // Opening the panel again on top of itself must not start a second check loop.
    offer("FreeMoney");
    EXPECT_EQ(pending("loopCheckAdsShowStateLuck"), 1);
    const BigInt money = Data::_currentMoney;
    tapAndSettle(video);
    tapAndSettle(diamonds);
    EXPECT_EQ(game->panel(), "UILuck");
    EXPECT_EQ(Data::_currentMoney, money);
    EXPECT_EQ(Data::_currentDiamond(), price - 1);

    ads(Ads::Reward);
    game->wait(0.2);
    EXPECT_TRUE(usable(video));
    Data::_currentDiamond(price);
    tapAndSettle(diamonds);
    EXPECT_EQ(Data::_currentDiamond(), 0);
}

TEST_F(RandomEventPanel, AMultiplierStartsOnlyAfterItsVideo) {
    startStored();
    const BigInt money = Data::_currentMoney;
    offer("8Multi");
    EXPECT_FALSE(game->visible(diamonds));
    // Closing a multiplier event gives nothing, whereas closing a money event still pays the plain
    // amount.
    tapAndSettle(close);
    EXPECT_EQ(slot(BuffSlot::RandomEvent).duration, 0);
    EXPECT_EQ(Data::_currentMoney, money);

    offer("8Multi");
    tapAndSettle(video);
    EXPECT_EQ(slot(BuffSlot::RandomEvent).Multi, 8);
    // The slot already counts down while the panel settles, hence the tolerance of 2.
    EXPECT_NEAR(slot(BuffSlot::RandomEvent).duration, Data::_randomContent.MultiTime_8, 2);
}

TEST_F(OfferPanels, TheSpecialBuffStartsWithThePanelsButton) {
    startStored();
    game->frames(2);
    announce("AppearSpBUff");
    game->wait(clipTime);
    game->tap("UIMainFactory/RandomEventSP");
    game->wait(1);
    ASSERT_EQ(game->panel(), "UI_RandomEventSP");
    EXPECT_EQ(slot(BuffSlot::Special).duration, 0);

    const float spawnPeriod = Data::LoopCreateBallTime;
    game->tap("UI_RandomEventSP/Panel_Luck/Button");
    EXPECT_EQ(slot(BuffSlot::Special).StrID, "Firepower");
    EXPECT_LT(Data::LoopCreateBallTime, spawnPeriod);
    EXPECT_FALSE(factoryMap().isInAwardRandomBuffPanel);
    game->wait(clipTime);
    expectBackOnMainScreen("UI_RandomEventSP");
}

class TruckPanel : public PanelTest {
protected:
    const std::string frame = "UITruckPanel/Panel_Truck/", button = frame + "TruckButton",
                      caption = button + "/com/Text", close = frame + "CloseButton/Image";
};

TEST_F(TruckPanel, FiveLoadsArriveWhileTheGameIsClosed) {
    startStored();
    openFromSideMenu("TruckButton");
    ASSERT_EQ(game->panel(), "UITruckPanel");
    for (int load = 1; load <= 5; ++load) {
        EXPECT_TRUE(game->visible(fmt::format("{}AwardList/Award{}/RewardTips", frame, load)));
        // The second tap comes before the next video is ready and must not add another load, so
        // mlevel keeps step with the loop counter.
        game->tap(button);
        game->tap(button);
        game->wait(nextVideoTime);
        EXPECT_EQ(slot(BuffSlot::Truck).mlevel, load);
        EXPECT_TRUE(game->visible(fmt::format("{}AwardList/Award{}/Mask", frame, load)));
    }
    // The whole trip is 28800 seconds, or eight hours. A value below 28770 shows that the clock
    // has run on since an earlier load; a load that restarted the trip would bring it back near
    // 28800.
    EXPECT_LT(slot(BuffSlot::Truck).duration, 28800 - 30) << "further loads do not lengthen the trip";
    EXPECT_EQ(game->text(frame + "TimeText"), "Arrives in " + factoryMap().truckDuration);
    EXPECT_EQ(game->text(caption), "Fully loaded");
    tapAndSettle(button);
    EXPECT_EQ(slot(BuffSlot::Truck).mlevel, 5);

    // Eight hours away cover the whole trip, so the truck has arrived on return.
    restart(8 * 3600);
    game->wait(clipTime);
    // A start after a long absence can leave other panels on top. They are closed one by one, and
    // the loop ends only when the main screen is current.
    while (game->panel() != "UIMainFactory")
        gameController().CloseCurrentPanel();
    game->wait(clipTime);
    openFromSideMenu("TruckButton");
    EXPECT_EQ(game->text(frame + "TimeText"), "The truck has arrived!");
    const float diamonds = Data::_currentDiamond();
    tapAndSettle(button);
    EXPECT_EQ(Data::_currentDiamond() - diamonds, 70);
    EXPECT_EQ(game->text(caption), "Order");
    EXPECT_FALSE(game->visible(frame + "AwardList/Award1/Mask"));
    tapAndSettle(close);
    expectBackOnMainScreen("UITruckPanel");

    // This restart checks that the emptied truck and the collect count were saved, not just
    // changed in memory.
    restart();
    EXPECT_EQ(slot(BuffSlot::Truck).mlevel, 0);
    EXPECT_FALSE(factoryMap().isGainTruck);
    EXPECT_EQ(Data::TruckCollectCount, 1);
}

TEST_F(TruckPanel, PaysForEveryLoadOnBoard) {
    // Rewards add up from load to load: the first brings 4 hours of income, the second 20
    // diamonds, the third 20 levels, the fourth 8 more hours and the fifth 50 more diamonds. A
    // full truck thus pays 12 hours, 70 diamonds and 20 levels.
    const struct {
        int loads, hours, diamonds, levels;
    } cargoes[] = {{1, 4, 0, 0}, {2, 4, 20, 0}, {3, 4, 20, 20}, {4, 12, 20, 20}, {5, 12, 70, 20}};
    startStored();
    for (const auto& cargo : cargoes) {
        SCOPED_TRACE(cargo.loads);
        // Writes the loads straight into the slot and restarts without starting a trip, so the
        // truck counts as arrived and the tap collects.
        Data::_AllBuffsList[BuffSlot::Truck].mlevel = cargo.loads;
        restart();
        game->open("UITruckPanel");
        game->wait(clipTime);
        // Income is taken before the tap, so that the levels the cargo adds cannot affect the
        // expected amount.
        const BigInt money = Data::_currentMoney, income = GameController::caculateUnLuckType();
        const float diamonds = Data::_currentDiamond();
        const int level = Data::_ballOptionData[0]._mPromotionLevel;
        game->tap(button);
        EXPECT_EQ(Data::_currentMoney - money, income * (cargo.hours * 3600));
        EXPECT_EQ(Data::_currentDiamond() - diamonds, cargo.diamonds);
        EXPECT_EQ(Data::_ballOptionData[0]._mPromotionLevel - level, cargo.levels);
        // The count matches the loads only because the rows run from 1 to 5 and each pass collects
        // once. Reordering the rows or adding one in between breaks this line.
        EXPECT_EQ(Data::TruckCollectCount, cargo.loads);
        EXPECT_EQ(pending("LoopADSButtonState"), 1);
        game->tap(close);
        EXPECT_EQ(pending("LoopADSButtonState"), 0);
    }
}

TEST_F(TruckPanel, OrdersNothingWithoutAWholeVideo) {
    startStored();
    ads(Ads::None);
    openFromSideMenu("TruckButton");
    EXPECT_EQ(game->text(caption), "Loading...");
    EXPECT_FALSE(usable(button));
    ads(Ads::Skip);
    game->wait(1);
    ASSERT_TRUE(usable(button));
    tapAndSettle(button);
    EXPECT_EQ(slot(BuffSlot::Truck).mlevel, 0);
    EXPECT_EQ(slot(BuffSlot::Truck).duration, 0);
}

TEST_F(TruckPanel, ATimeTextWithoutItsPlaceIsShownWhole) {
    startStored([] { factoryMap().BeginTransportTruckAward(); });
    Data::_languageInfor.UnitStr["UITruck_5"] = "On the road";
    game->open("UITruckPanel");
    EXPECT_EQ(game->text(frame + "TimeText"), "On the road");
}

TEST_F(OfferPanels, TheDashboardRisesAStepForEachWholeVideo) {
    const std::string button = "UIDashboard/Panel/Button", caption = button + "/com/Text";
    startStored();
    ads(Ads::None);
    openFromSideMenu("Dashboard");
    ASSERT_EQ(game->panel(), "UIDashboard");
    EXPECT_EQ(game->text("UIDashboard/Panel/TimeText"), "00:00:00");
    EXPECT_EQ(game->text(caption), "Loading...");
    EXPECT_FALSE(usable(button));
    ads(Ads::Skip);
    game->wait(1);
    game->tap(button);
    game->wait(nextVideoTime);
    EXPECT_EQ(slot(BuffSlot::AdvertCash).duration, 0);

    ads(Ads::Reward);
    // Each step adds more minutes than the one before, up to 120, and turns the needle by 36
    // degrees. The repeated last row shows the ceiling: multiplier 5 and the needle at -72 stay as
    // they are, while another 120 minutes are still added.
    const struct {
        int minutes, multiplier;
        float needle;
    } steps[] = {{30, 2, 36}, {60, 3, 0}, {90, 4, -36}, {120, 5, -72}, {120, 5, -72}};
    for (const auto& step : steps) {
        EXPECT_EQ(game->text(caption), fmt::format("+{}MIN", step.minutes));
        const auto before = slot(BuffSlot::AdvertCash).duration;
        game->tap(button);
        game->tap(button);
        game->wait(nextVideoTime);
        EXPECT_NEAR(slot(BuffSlot::AdvertCash).duration - before, step.minutes * 60, 10);
        EXPECT_EQ(slot(BuffSlot::AdvertCash).Multi, step.multiplier);
        // Compared as an angle, because a rotation of -36 degrees may also read as 324.
        EXPECT_NEAR(deltaAngle(game->find("UIDashboard/Panel/NeedleParent")->localRotation(), step.needle), 0, 0.01);
    }
    tapAndSettle("UIDashboard/Panel/CloseButton");
    EXPECT_EQ(pending("loopCheckDashboardADSButton"), 0);
    expectBackOnMainScreen("UIDashboard");
}

/// A game at level 10 with the vehicle list open, whose first vehicle can be bought up to the free level-up offer.
class FreeLevelUpOffer : public PanelTest {
protected:
    const std::string frame = "UIFreeLevelUpPanel/BackGroup/";

    void SetUp() override {
        PanelTest::SetUp();
        startStored([] { Data::_currentLevel(10); });
        // Points into the game data, so it is taken after startStored has set the game up. Tests
        // then read the current level and price through it.
        row = &Data::_ballOptionData[0];
        game->tap(vehicles + "Button_Settings");
    }
    /// Waits for a video of that kind, then buys the last affordable level; the offer's opening clip has just begun.
    void buyTheLastAffordableLevel(Ads mode) {
        ads(mode);
        game->wait(nextVideoTime);
        // Clears the cool-down, since one test calls up the offer twice in a row and the second
        // could otherwise be held back.
        factoryMap().FreeLevelUpCD = 0;
        Data::_currentMoney = row->_mlebelBtntext + 1;
        factoryMap().UnLockProduction();
        game->tap(vehicles + "Panel_Settings/[0]/Button_Buy");
        // A failed ASSERT leaves just this helper, so the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(game->panel(), "UIFreeLevelUpPanel");
    }

    const std::string vehicles = "UIMainFactory/UIRL/CommodityPanelGroup/PropertyPanel/Vehicle/";
    const OptionData* row = nullptr;
};

TEST_F(FreeLevelUpOffer, TheLastAffordableUpgradeOffersFiveLevelsForAVideo) {
    for (const auto& [mode, freeLevels] : {std::pair{Ads::Skip, 0}, {Ads::Reward, 5}}) {
        ASSERT_NO_FATAL_FAILURE(buyTheLastAffordableLevel(mode));
        game->wait(clipTime);
        const int level = row->_mPromotionLevel;
        EXPECT_EQ(game->text(frame + "Text_2"), fmt::format("Level {}", level + 5));
        game->tap(frame + "WatchADSButton");
        tapAndSettle(frame + "WatchADSButton");
        EXPECT_EQ(row->_mPromotionLevel - level, freeLevels);
        EXPECT_EQ(game->panel(), "UIMainFactory");
    }
    expectBackOnMainScreen("UIFreeLevelUpPanel");
}

TEST_F(FreeLevelUpOffer, TakesNoPressWhileItOpens) {
    ASSERT_NO_FATAL_FAILURE(buyTheLastAffordableLevel(Ads::Reward));
    const int level = row->_mPromotionLevel;
    // No clipTime has passed since the offer opened, so both taps fall into its opening clip. The
    // unchanged level shows that the first was ignored, and the panel still being open shows it
    // for the second.
    game->tap(frame + "WatchADSButton");
    game->tap(frame + "CloseButton");
    game->wait(clipTime);
    EXPECT_EQ(row->_mPromotionLevel, level);
    ASSERT_EQ(game->panel(), "UIFreeLevelUpPanel");

    tapAndSettle(frame + "WatchADSButton");
    EXPECT_EQ(row->_mPromotionLevel - level, 5);
    expectBackOnMainScreen("UIFreeLevelUpPanel");
}

TEST_F(OfferPanels, AVideoButtonOfAnOpenPanelGreysAsItsVideoEnds) {
    const std::string truck = "UITruckPanel/Panel_Truck/", tuneUp = "UILevelUpgrade/Panel_Select/",
                      achievements = "UIAchievements/";
    startStored([] {
        Data::_achievementBuriedPoint._TapAndBreak = 10;
        Data::_achievementBuriedPoint._GatherIncome = 3;
    });
    // Takes one button through a full cycle: usable, grey right after its video ends, and usable
    // again once nextVideoTime has passed. The panel must stay open throughout, or the button
    // could not be checked.
    const auto greysAsItEnds = [this](const std::string& button, bool toTheEnd) {
        SCOPED_TRACE(button + (toTheEnd ? " watched" : " closed early"));
        ASSERT_TRUE(usable(button));
        watchVideo(button, toTheEnd);
        EXPECT_FALSE(usable(button)) << "no video is ready";
        game->wait(nextVideoTime);
        EXPECT_TRUE(usable(button));
    };

    game->open("UITruckPanel");
    game->wait(clipTime);
    for (const bool toTheEnd : {true, false})
        greysAsItEnds(truck + "TruckButton", toTheEnd);
    EXPECT_EQ(slot(BuffSlot::Truck).mlevel, 1);
    tapAndSettle(truck + "CloseButton/Image");

    gameController().OpenUILevelUpgrade(0, 1000, 7000, 9000);
    game->wait(clipTime);
    // Just the early close is tried here, since a whole video would apply the offer and the panel
    // would go away.
    greysAsItEnds(tuneUp + "ADSButton", false);
    tapAndSettle(tuneUp + "CloseButton");

    tapAndSettle("UIMainFactory/Achievements");
    game->wait(2);
    greysAsItEnds(achievements + "Scroll View/[1]/Button_Double", false);
    greysAsItEnds(achievements + "Panel/Button_CollectAll/Image", false);
}

TEST_F(OfferPanels, TheTenLevelOfferShowsItsResultAndClosesOnlyItself) {
    const std::string diamonds = "UILevelUpgrade/Panel_Select/DiamondButton";
    startStored([] { Data::_currentDiamond(10); });
    // The value of worth becomes the vehicle's _mlebelPrice when the offer is taken; 5000 is then
    // shown as $5.
    const auto offer = [&](int worth) {
        gameController().OpenUILevelUpgrade(0, 1000, worth, 9000);
        game->wait(clipTime);
    };
    offer(5000);
    tapAndSettle(diamonds);
    EXPECT_EQ(Data::_currentDiamond(), 0);
    EXPECT_EQ(Data::_ballOptionData[0]._mlebelPrice, 5000);
    EXPECT_EQ(game->text("UILevelUpgrade/StrongerLevelUp/Text"), "$5");
    game->wait(1.5);
    EXPECT_EQ(game->panel(), "UIMainFactory");

    offer(7000);
    EXPECT_FALSE(usable(diamonds));
    tapAndSettle("UILevelUpgrade/Panel_Select/ADSButton");
    EXPECT_EQ(Data::_ballOptionData[0]._mlebelPrice, 7000);
    // Another panel opens while the offer is still showing its result. When the offer then closes
    // by itself, it must take away its own panel and leave UIAdsSure on top.
    game->open("UIAdsSure");
    game->wait(2);
    ASSERT_EQ(game->panel(), "UIAdsSure");
    game->tap("UIAdsSure/Panel_Gather/CloseButton/Image");
    game->wait(2);
    EXPECT_EQ(pending("CheckVedioState"), 0);
    expectBackOnMainScreen("UILevelUpgrade");
}

TEST_F(OfferPanels, TheConfirmationRunsItsCallbackAfterClosingAndOnlyOnAYes) {
    startStored();
    std::vector<std::string> panelsAtCallback;
    const Callback note = [&] { panelsAtCallback.push_back(game->panel()); };
    // Closing must not run the callback, Button_Gather must, and an empty callback must be
    // tolerated. One recorded entry is therefore expected, and its value shows that the panel was
    // already closed when the callback ran.
    for (const auto& [callback, button] :
         {std::pair{note, "CloseButton/Image"}, {note, "Button_Gather"}, {Callback(), "Button_Gather"}}) {
        gameController().OpenUIAdsSure(callback);
        game->wait(clipTime);
        game->tap(std::string("UIAdsSure/Panel_Gather/") + button);
        EXPECT_EQ(game->panel(), "UIMainFactory");
    }
    EXPECT_EQ(panelsAtCallback, std::vector<std::string>{"UIMainFactory"});
}

TEST_F(OfferPanels, TheGiftPanelFollowsTheBundleOfTheDay) {
    startStored();
    game->open("UIGameGift");
    game->wait(2);
    EXPECT_EQ(game->text("UIGameGift/Panel/Countdown/Text"), factoryMap().gameGiftTime);
    // The open panel takes up the new bundle when UpdateGiftItemInfo is announced, without being
    // opened again.
    Data::giftID = 2;
    announce("UpdateGiftItemInfo");
    EXPECT_EQ(game->text("UIGameGift/Panel/Price/Text"), Data::mineGiftData.items[2].Prices);
    gameController().OpenUIGameGift(Data::mineGiftData.items[0], false);
    game->wait(clipTime);
    EXPECT_FALSE(game->visible("UIGameGift/Panel/Countdown"));
    tapAndSettle("UIGameGift/Panel/Close");
    expectBackOnMainScreen("UIGameGift");
}

} // namespace
} // namespace scrapline
