/*
 * Plays the mission board, its stand-alone panels and the achievements panel through taps, waits
 * and restarts, then compares the diamond balance and the shown texts with the data tables. Both
 * fixtures build on PanelTest: one holds the paths and gestures of the board, the other those of
 * the achievements list. Tests put their counters in place in the callback of startStored, before
 * anything is opened, and often start from zero diamonds so that the balance equals what was paid.
 * Presses without a wait between them check that a reward is paid once.
 */
#include "engine/ui/Slider.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/MapRoot.h"
#include "tests/ui/panels/PanelTest.h"
#include "ui/panels/UIAchievements.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace scrapline {
namespace {

constexpr double oneDay = 24 * 3600;

// The pair of type and step must be in the table, because the search result is dereferenced
// unchecked. The reference is to the table's own entry, so a test can also change a target through
// it.
MissionData& missionOf(std::string_view type, int step) {
    return *std::ranges::find_if(GameDataUtils::MissionData,
                                 [=](const MissionData& each) { return each.Type == type && each.ID == step; });
}

// Levels count from 0. An unknown kind or level throws from `at` and so fails the test instead of
// giving a wrong number.
int achievementReward(const std::string& kind, int level) {
    return GameDataUtils::_worldAchievementsDatas.at(kind).ReworldNum.at(level);
}

// Rows and cells are reached through paths built here, so a change in the board's layout is
// followed in this one place.
class QuestBoard : public PanelTest {
protected:
    // The order matters: `more` and `calendar` are built from `offer` and `board`, which must be
    // initialised before them. `board` ends with a slash and `offer` does not.
    const std::string board = "UIAllMissionPanel/BackGroup/", offer = "UIAllMissionPanel/MoreDiamondsPanel",
                      more = offer + "/BackGroup/MoreButton", calendar = board + "DailyCheckInPanel/Content";

    // Goes through the side menu only if the board is not in front already, so it serves both for
    // the first opening and for a change of tab. A failed ASSERT leaves just this helper, and the
    // test goes on.
    void openTab(int tab) {
        if (game->panel() != "UIAllMissionPanel")
            openFromSideMenu("MissionButton");
        ASSERT_EQ(game->panel(), "UIAllMissionPanel");
        tapAndSettle(fmt::format("{}PanelButton/Button_{}", board, tab));
    }
    std::string daily(int row) const { return fmt::format("{}MissionPanel/ItemLayout/MissionItem_{}/", board, row); }
    std::string longTerm(int row) const {
        return fmt::format("{}AchievementPanel/Scroll View/Content/MissionItem_{}/", board, row);
    }
    // Does nothing when no offer is showing, so it can follow a payout whether or not the offer
    // came up.
    void declineOffer() {
        if (game->visible(offer))
            tapAndSettle(offer + "/BackGroup/CloseButton");
    }
    /// The diamonds that a tap on a row's button brings.
    float claim(const std::string& row) {
        // The offer is declined before the balance is read again, so the result is the plain
        // reward. A row with nothing to claim gives 0.
        const float before = Data::_currentDiamond();
        tapAndSettle(row + "GetRewardButton");
        declineOffer();
        return Data::_currentDiamond() - before;
    }

    /// The first six cells all have the same name.
    SceneObject* cell(const std::string& sheet, int day) {
        return day < 6 ? game->find(sheet + "/ItemLayOut")->child(day) : game->find(sheet + "/DailyCheckInItem");
    }
    // A path cannot tell the first six cells apart, so the press goes to a point in the world: the
    // middle between two opposite corners of the cell.
    void tapDay(const std::string& sheet, int day) {
        const auto corners = cell(sheet, day)->worldCorners();
        tapAndSettle(Playtest::worldTarget((corners[0] + corners[2]) / 2.0f));
    }
    /// One sign a day: claimed "x", claimable "!", ahead ".".
    std::string week(const std::string& sheet) {
        // The claimed mask is looked at first and wins if both masks are active. After two claimed
        // days, with the third one waiting, the result is "xx!....".
        std::string signs;
        for (int day = 0; day < Data::checkInDays; ++day) {
            SceneObject* shown = cell(sheet, day);
            signs += shown->find("CompleteMask")->active() ? 'x' : shown->find("GetRewardMask")->active() ? '!' : '.';
        }
        return signs;
    }
    void collectOfflineIncome() {
        // The plain button takes no presses at first.
        game->wait(2.5);
        ASSERT_EQ(game->panel(), "UIGather");
        tapAndSettle("UIGather/Panel_Gather/Button_Gather");
        game->wait(1);
    }
};

// Each round is one day: a press on a wrong day, the claim, a second press on the claimed day,
// then a night.
TEST_F(QuestBoard, AWeekOfCheckInsPaysEachDayOnceAndStartsAgain) {
    startStored();
    openTab(0);
    float expected = Data::_currentDiamond();
    int day = 0;
    std::vector<int> rewards = Data::DailyCheckInData;
    // The 100 is what the last day of the week is expected to pay. The list may hold seven rewards
    // at most, since `6 - day` below would become negative in an eighth round.
    rewards.push_back(100);
    for (const int reward : rewards) {
        SCOPED_TRACE(day);
        // Nothing in the loop opens the board, so from the second round on it has to be in front
        // by itself once the offline income is collected.
        ASSERT_EQ(game->panel(), "UIAllMissionPanel");
        EXPECT_EQ(week(calendar), std::string(day, 'x') + "!" + std::string(6 - day, '.'));
        EXPECT_EQ(game->text(calendar + "/TipsText"), "Tap today's gift to claim it!");
        // The press on the following day must not pay. On the last day, 6, the remainder wraps to
        // 0, so a day claimed long ago is tried instead.
        tapDay(calendar, (day + 1) % 7);
        EXPECT_EQ(Data::_currentDiamond(), expected);

        // The same day is pressed twice but `expected` grows by one reward. The offer is declined
        // in between, or it would be in the way of the second press.
        tapDay(calendar, day);
        declineOffer();
        tapDay(calendar, day);
        expected += static_cast<float>(reward);
        EXPECT_EQ(Data::_currentDiamond(), expected);
        EXPECT_EQ(week(calendar), std::string(day + 1, 'x') + std::string(6 - day, '.'));
        EXPECT_EQ(game->text(calendar + "/TipsText"), "Come back tomorrow for more!");

        // Some nights the game is closed, others it is left with the board open. A missed day loses nothing.
        if (day % 2 == 1)
            restart(day == 3 ? 3 * oneDay : oneDay);
        else
            game->away(oneDay);
        // After either kind of night the offline income lies on top and has to go before the next
        // round looks for the board.
        collectOfflineIncome();
        ++day;
    }
    // The eighth morning opens a new week, whose first day pays the first reward again.
    EXPECT_EQ(week(calendar), "!......");
    tapDay(calendar, 0);
    declineOffer();
    EXPECT_EQ(Data::_currentDiamond(), expected + rewards[0]);
    tapAndSettle(board + "CloseButton");
    expectBackOnMainScreen("UIAllMissionPanel");
}

// The balance starts at 0, so each expected sum lists every payment made so far.
TEST_F(QuestBoard, TheOfferPaysOnlyForAWatchedVideoAndThenRests) {
    startStored([] {
        Data::_currentDiamond(0);
        Data::TapCarCount = 50;
    });
    openTab(0);
    tapDay(calendar, 0);
    const int checkIn = Data::DailyCheckInData[0];
    EXPECT_EQ(game->text(offer + "/BackGroup/MoreDiamondsText_1"), fmt::format("x {}", checkIn));
    // Neither a skipped video nor a missing one may pay, and the offer has to stay open for
    // another try.
    for (const Ads fruitless : {Ads::Skip, Ads::None}) {
        ads(fruitless);
        tapAndSettle(more);
        EXPECT_EQ(Data::_currentDiamond(), checkIn);
        ASSERT_TRUE(game->visible(offer));
    }
    ads(Ads::Reward);
    game->wait(nextVideoTime);
    // The second press follows without a wait and must not pay again: one check-in and one video
    // make twice the reward.
    game->tap(more);
    game->tap(more);
    EXPECT_EQ(Data::_currentDiamond(), 2 * checkIn);
    EXPECT_FALSE(game->visible(offer));

    openTab(1);
    // This claim falls into the offer's pause, so it pays the first step alone and no offer comes
    // up.
    tapAndSettle(daily(4) + "GetRewardButton");
    EXPECT_FALSE(game->visible(offer));
    // Once the pause is over, the next claim brings the offer back.
    game->wait(factoryMap().MoreDmCD);
    tapAndSettle(daily(4) + "GetRewardButton");
    ASSERT_TRUE(game->visible(offer));
    tapAndSettle(more);
    // The first car step counts once because its offer was resting, the second one twice because
    // its video was watched.
    EXPECT_EQ(Data::_currentDiamond(), 2 * checkIn + missionOf("TapCar", 0).Reward + 2 * missionOf("TapCar", 1).Reward);
}

// Sets a daily counter against a long-term one, first over a restart on the same day and then over
// a night.
TEST_F(QuestBoard, DailyMissionsStartAgainOvernightWhileLongTermOnesStay) {
    startStored([] {
        Data::TapSpeedUpCount = 150;
        Data::TruckCollectCount = 2;
    });
    openTab(1);
    EXPECT_EQ(claim(daily(4)), 0);
    // 150 is enough for all three steps, but each press pays just one of them. The fourth press
    // finds nothing left.
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(claim(daily(3)), missionOf("TapSpeed", step).Reward);
    EXPECT_EQ(claim(daily(3)), 0);
    EXPECT_FALSE(game->visible(daily(3) + "GetRewardButton"));
    EXPECT_EQ(game->text(daily(3) + "MaxText"), "Done for today");
    openTab(2);
    // A count of 2 completes the first step but not the second, which asks for 3, so the second
    // press pays 0.
    for (const int reward : {missionOf("TruckCollect", 0).Reward, 0})
        EXPECT_EQ(claim(longTerm(1)), reward);

    // No time passes in this restart, so the finished daily row must still be finished.
    restart();
    openTab(1);
    EXPECT_FALSE(game->visible(daily(3) + "GetRewardButton"));

    restart(oneDay);
    collectOfflineIncome();
    openTab(1);
    EXPECT_TRUE(game->visible(daily(3) + "GetRewardButton"));
    // The daily count is back at 0 and the row at its first step, while the long-term row below
    // keeps both its count of 2 and its second step.
    EXPECT_EQ(game->text(daily(3) + "Slider/SliderText"), "0/30");
    openTab(2);
    EXPECT_EQ(game->text(longTerm(1) + "Slider/SliderText"), "2/3");
    EXPECT_EQ(claim(longTerm(1)), 0);
}

TEST_F(QuestBoard, RowsShowHugeAndFractionalProgress) {
    startStored([] {
        Data::LifeTimeCash = BigInt::pow(10, 21) * 25;
        Data::TotalSkipSecond = 0.5f;
    });
    // The counter is 25 times 10^21 and the target 100 times 10^21, which gives the text
    // "25ab/100ab" and a slider at a quarter. The target is changed before the tab is opened, so
    // that the row is filled with it.
    missionOf("LifeTimeCash", 0).Target = BigInt::pow(10, 23);
    openTab(2);
    EXPECT_EQ(game->text(longTerm(3) + "Slider/SliderText"), "25ab/100ab");
    EXPECT_NEAR(game->find(longTerm(3) + "Slider")->get<Slider>()->value(), 0.25, 0.001);

    // The drag scrolls the list, so that the fifth row can be reached by the claims below.
    game->drag(longTerm(4), longTerm(1), 0.5);
    game->wait(1);
    EXPECT_EQ(game->text(longTerm(5) + "Slider/SliderText"), "0/1");
    // Half a unit moves the slider to 0.5 although the text rounds it down to 0, and the row must
    // not pay yet.
    EXPECT_EQ(game->find(longTerm(5) + "Slider")->get<Slider>()->value(), 0.5f);
    EXPECT_EQ(claim(longTerm(5)), 0);
    Data::TotalSkipSecond = 1;
    openTab(2);
    EXPECT_EQ(claim(longTerm(5)), missionOf("SkipDays", 0).Reward);
}

TEST_F(QuestBoard, TheOnlineCountdownRunsOnceAndOnlyOnItsTab) {
    startStored();
    openTab(1);
    // Leaves about ten seconds to go: at least nine are shown below, and after a wait of eleven
    // none are left.
    Data::TimeInApp = 110;
    for (int again = 0; again < 3; ++again)
        game->tap(board + "PanelButton/Button_1");
    // Pressing the open tab again must not add a second loop beside the first.
    EXPECT_EQ(pending("LoopUpdateItemInfo"), 1);
    // Times of this fixed width sort as text in the same order as they do as numbers, so strings
    // can be compared.
    EXPECT_GE(game->text(daily(0) + "Slider/SliderText"), "00:00:09");
    EXPECT_EQ(claim(daily(0)), 0);
    game->wait(11);
    EXPECT_EQ(game->text(daily(0) + "Slider/SliderText"), "00:00:00");
    EXPECT_EQ(claim(daily(0)), missionOf("OnlineTime", 0).Reward);
    // Leaving the tab has to cancel the loop.
    openTab(0);
    EXPECT_EQ(pending("LoopUpdateItemInfo"), 0);
}

TEST_F(QuestBoard, TheStandAlonePanelsPayAndCloseWithoutABoard) {
    startStored([] {
        Data::_currentDiamond(0);
        Data::TapCarCount = 10;
    });
    // The second press comes before the closing has settled. It must neither break the closing nor
    // reach the main screen in a way that leaves it stuck.
    const auto closeTwice = [this](const std::string& panel) {
        game->tap(panel + "/BackGroup/CloseButton");
        tapAndSettle(panel + "/BackGroup/CloseButton");
        expectBackOnMainScreen(panel);
    };
    // The second opening finds the check-in and the car step already paid, so the expected balance
    // is the same in both rounds.
    for (int opening = 0; opening < 2; ++opening) {
        game->open("UI_DailyCheckInPanel");
        game->wait(clipTime);
        tapDay("UI_DailyCheckInPanel/BackGroup", 0);
        EXPECT_EQ(week("UI_DailyCheckInPanel/BackGroup"), "x......");
        closeTwice("UI_DailyCheckInPanel");

        game->open("UI_MissionPanel");
        game->wait(clipTime);
        tapAndSettle("UI_MissionPanel/BackGroup/ItemLayout/MissionItem_4/GetRewardButton");
        closeTwice("UI_MissionPanel");
        EXPECT_EQ(pending("LoopUpdateItemInfo"), 0);
        EXPECT_EQ(Data::_currentDiamond(), Data::DailyCheckInData[0] + missionOf("TapCar", 0).Reward);
    }
}

// The closing press is followed at once by two hours away, so the closing is interrupted. The
// panel must then still be there and close on a new press.
TEST_F(QuestBoard, AStandAlonePanelClosingUnderTheOfflineIncomeLeavesItOpen) {
    startStored();
    for (const std::string panel : {"UI_DailyCheckInPanel", "UI_MissionPanel"}) {
        SCOPED_TRACE(panel);
        game->open(panel);
        game->wait(clipTime);
        game->tap(panel + "/BackGroup/CloseButton");
        game->away(2 * 3600);
        // Taken after the absence but before the collection, so the rise can be checked against
        // it.
        const BigInt money = Data::_currentMoney;
        collectOfflineIncome();
        EXPECT_GT(Data::_currentMoney, money);
        // A check-in that waits comes up after the offline income.
        if (game->panel() == "UIAllMissionPanel")
            tapAndSettle(board + "CloseButton");
        ASSERT_EQ(game->panel(), panel);
        tapAndSettle(panel + "/BackGroup/CloseButton");
        expectBackOnMainScreen(panel);
    }
}

// Rows are addressed by their position in the list, and the counters behind the two used here are
// set by startWith.
class AchievementsPanel : public PanelTest {
protected:
    const std::string collectAll = "UIAchievements/Panel/Button_CollectAll/Image",
                      total = "UIAchievements/Panel/DiamondCount", close = "UIAchievements/Panel/Button_Close/Image";
    /// The two rows that play leaves alone for as long as nobody taps a car or levels up.
    const std::string taps = "UIAchievements/Scroll View/[1]/", levels = "UIAchievements/Scroll View/[2]/";

    void startWith(int tapCount, int levelCount) {
        startStored([=] {
            Data::_currentDiamond(0);
            Data::_achievementBuriedPoint._TapAndBreak = tapCount;
            Data::_achievementBuriedPoint._GatherIncome = levelCount;
        });
        open();
    }
    void open() {
        tapAndSettle("UIMainFactory/Achievements");
        ASSERT_EQ(game->panel(), "UIAchievements");
        // Gives the list time to come to rest before a test reads or presses its rows.
        game->wait(2);
    }
};

TEST_F(AchievementsPanel, APlainClaimPaysOneLevelWhichSurvivesARestart) {
    startWith(60, 0);
    EXPECT_EQ(game->text(taps + "Panel/Text_Achieve"), "60/10 ");
    // This counter is 0, so the press must pay nothing.
    tapAndSettle(levels + "Button_Gather");
    // 60 taps are enough for the targets 10 and 50, yet two quick presses may pay the first level
    // only.
    game->tap(taps + "Button_Gather");
    game->tap(taps + "Button_Gather");
    EXPECT_EQ(Data::_currentDiamond(), achievementReward("TapAndBreak", 0));

    restart();
    open();
    EXPECT_EQ(game->text(taps + "Panel/Text_Achieve"), "60/50 ");
    // The first press pays the second level. The next target is beyond 60, so the other press adds
    // nothing.
    for (int press = 0; press < 2; ++press) {
        game->tap(taps + "Button_Gather");
        game->wait(1);
    }
    EXPECT_EQ(Data::_currentDiamond(), achievementReward("TapAndBreak", 0) + achievementReward("TapAndBreak", 1));
    EXPECT_FALSE(game->visible(taps + "Grow"));
    tapAndSettle(close);
    // The loop that looks for videos must end with the panel.
    EXPECT_EQ(pending("LoopCheckAds"), 0);
    expectBackOnMainScreen("UIAchievements");
}

TEST_F(AchievementsPanel, VideoClaimsPayOnlyForAWatchedVideo) {
    // `factor` multiplies the reward, and `takesAll` tells whether the claim empties both rows or
    // only the one for taps.
    const struct {
        std::string button, caption;
        int factor;
        bool takesAll;
    } claims[] = {{taps + "Button_Double", "Collect X3", 3, false}, {collectAll, "Collect all X2", 2, true}};
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.button);
        // Each round gets a folder and a device of its own, so levels claimed in the first round
        // are not missing in the second.
        const TempFolder store;
        options.dataFolder = store.path();
        options.android = std::make_shared<DesktopAndroid>();
        // Set before the start, so that the panel first opens without a video and shows its button
        // as loading.
        options.android->ads(Ads::None);
        startWith(10, 3);
        const int forTaps = achievementReward("TapAndBreak", 0),
                  waiting = forTaps + achievementReward("GatherIncome", 0);
        const int taken = claim.takesAll ? waiting : forTaps;
        EXPECT_EQ(game->text(total), std::to_string(waiting));
        EXPECT_EQ(game->text(claim.button + "/Text"), "Loading...");
        EXPECT_FALSE(usable(claim.button));

        ads(Ads::Skip);
        game->wait(3);
        EXPECT_EQ(game->text(claim.button + "/Text"), claim.caption);
        tapAndSettle(claim.button);
        EXPECT_EQ(Data::_currentDiamond(), 0);
        EXPECT_EQ(game->text(total), std::to_string(waiting));

        ads(Ads::Reward);
        game->wait(nextVideoTime + 1);
        game->tap(claim.button);
        tapAndSettle(claim.button);
        // If the two rows are worth r and g, the first round pays 3r and leaves g, while the
        // second pays 2(r + g) and leaves 0.
        EXPECT_EQ(Data::_currentDiamond(), claim.factor * taken);
        EXPECT_EQ(game->text(total), std::to_string(waiting - taken));
        EXPECT_FALSE(usable(claim.button));
        // The game has to end before `store`, whose folder it uses, goes out of scope at the end
        // of the round.
        game.reset();
    }
}

// The plain claim is made after the video was started, and the reward message comes last. The
// message may only add the missing two thirds of the triple reward.
TEST_F(AchievementsPanel, ALateRewardTopsUpAPlainClaimAndSkipsNoLevel) {
    startWith(10, 0);
    ads(Ads::Skip);
    game->wait(3);
    game->tap(taps + "Button_Double");
    game->wait(1);
    tapAndSettle(taps + "Button_Gather");
    // The video itself was skipped and brought no reward, so the message is sent by hand.
    game->bridge(R"({"function": "receivedAdMsg", "msgType": )" + std::to_string(AdMessage::Reward) +
                 R"(, "adType": 2, "reward": 1})");
    EXPECT_EQ(Data::_currentDiamond(), 3 * achievementReward("TapAndBreak", 0));
    // Only one level was taken, by both payments together: the target has moved from 10 to 50 and
    // no further.
    EXPECT_EQ(game->text(taps + "Panel/Text_Achieve"), "10/50 ");
}

TEST_F(AchievementsPanel, AFinishedLadderPaysNoMoreAndAKindWithoutATitleShowsItsKey) {
    startWith(1'000'000, 0);
    // Removed while the panel is already open, so the key shows up only when the row is filled
    // again.
    Data::_languageInfor.Achievements.erase("TapAndBreak");
    for (int press = 0; press < 11; ++press) {
        game->tap(taps + "Button_Gather");
        game->wait(0.6);
    }
    const std::vector<int>& rewards = Data::_worldAchievementsDatas.at("TapAndBreak").ReworldNum;
    // The last entry of the table is left out of the sum, as no claim pays it.
    EXPECT_EQ(Data::_currentDiamond(), std::accumulate(rewards.begin(), rewards.end() - 1, 0));
    EXPECT_EQ(game->text(taps + "Panel/Text_Achieve"), "MAX");
    EXPECT_FALSE(usable(taps + "Button_Gather") || usable(taps + "Button_Double"));
    EXPECT_EQ(game->text(taps + "Panel/Text_Title"), "TapAndBreak");
}

TEST_F(AchievementsPanel, TotalsFallIntoTheirAnalyticsClasses) {
    startWith(0, 0);
    auto* panel = game->find("UIAchievements")->get<UIAchievements>();
    // The pairs sit on the edges of the classes. An upper bound belongs to its class: 10 is still
    // in 2, and 11 is in 3.
    for (const auto& [diamonds, range] : {std::pair{5, 1}, {6, 2}, {10, 2}, {11, 3}, {40, 5}, {100, 6}, {101, 7}}) {
        factoryMap()._totalAchGemMatch = diamonds;
        panel->UpdateTotalDiamondText();
        EXPECT_EQ(panel->GatherAllRange(), range) << diamonds;
    }
}

} // namespace
} // namespace scrapline
