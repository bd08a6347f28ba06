/*
 * Checks how earnings from an absence are offered in the gather panel and paid exactly once,
 * whether by the plain button, a video, a second absence, a quit or a kill. `SetUp` notes the
 * balances and the income of one second, and `expectGained` compares the totals since then, so
 * amounts add up over a whole test.
 */
#include "tests/ui/main/MainScreenTest.h"

namespace scrapline {
namespace {

class Gather : public MainScreenTest {
protected:
    void SetUp() override {
        startQuiet();
        money = Data::_currentMoney;
        experience = Data::_currentExp;
        lifetime = Data::LifeTimeCash;
        income = GameController::caculateUnLuckType();
    }
    void expectGained(const BigInt& amount) const {
        EXPECT_EQ(Data::_currentMoney - money, amount);
        EXPECT_EQ(Data::_currentExp - experience, amount);
        EXPECT_EQ(Data::LifeTimeCash - lifetime, amount);
    }

    BigInt money, experience, lifetime, income;
};

TEST_F(Gather, ThePlainButtonWaitsTwoSecondsAndPaysOnce) {
    game->away(600);
    game->wait(1.5);
    game->tap(gather + "Button_Gather");
    expectGained(0);
    // 1.5 + 0.6 = 2.1 seconds since the return, just past the two that the button waits.
    game->wait(0.6);
    game->tap(gather + "Button_Gather");
    game->tap(gather + "Button_Gather");
    expectGained(income * 600);
    EXPECT_EQ(game->panel(), "UIMainFactory");
}

TEST_F(Gather, OnlyAWholeVideoPaysFiveTimes) {
    game->away(600);
    game->wait(0.3);
    game->android().ads(Ads::Skip);
    tapAndWatch(gather + "Button_Double");
    game->android().ads(Ads::Reward);
    waitForVideo();
    // The skipped video pays nothing but leaves the panel open, so the offer can be taken again.
    expectGained(0);
    tapAndWatch(gather + "Button_Double");
    expectGained(income * 600 * 5);
}

TEST_F(Gather, AWaitingAmountSurvivesASecondAbsenceAndAQuit) {
    game->away(8 * 3600);
    game->wait(1);
    game->away(15);
    // The second absence pays out the first amount; its own 15 seconds wait in turn until the
    // quit.
    expectGained(income * 8 * 3600);
    restart();
    expectGained(income * (8 * 3600 + 15));
    EXPECT_EQ(game->panel(), "UIMainFactory");
}

TEST_F(Gather, AWaitingAmountSurvivesAKillAfterAPauseAndIsNeverPaidTwice) {
    game->away(8 * 3600);
    game->away(1);
    EXPECT_EQ(game->panel(), "UIGather");
    expectGained(0);
    // The new game goes on from the old one's clock, so the kill itself adds no time away.
    options.clock = game->clock();
    start();
    expectGained(income * 8 * 3600);

    game->away(600);
    game->away(1);
    game->wait(2.1);
    game->tap(gather + "Button_Gather");
    restart();
    // Both amounts are in the sum once, and the one-second pauses not at all.
    expectGained(income * (8 * 3600 + 600));
}

TEST_F(Gather, AnAmountOfZeroClosesThePanel) {
    gameController().OpenUIGather(0);
    game->wait(0.5);
    EXPECT_EQ(game->panel(), "UIMainFactory");
    EXPECT_FALSE(game->visible("UIGather"));
}

TEST_F(Gather, TheCountUpKeepsSuffixesOfAnyLength) {
    for (const auto& [zeros, suffix] : {std::pair{2, ""}, {5, "K"}, {17, "aa"}}) {
        // Amounts count thousandths of a dollar: 10^2 * 125 = 12500 is $12.5, and 10^5 * 125 is
        // $12.5K. The suffix stands from the first $0.0 on, so it comes from the final amount and
        // not from the number counted so far.
        gameController().OpenUIGather(BigInt::pow(10, zeros) * 125, false);
        EXPECT_EQ(game->text(gather + "Money"), fmt::format("$0.0{}", suffix));
        game->wait(1.6);
        EXPECT_EQ(game->text(gather + "Money"), fmt::format("$12.5{}", suffix));
    }
}

TEST_F(Gather, TheCollectButtonsPileIsMoneyButNoExperience) {
    Data::_collectMoney = 100'000;
    const BigInt achievement = Data::_achievementBuriedPoint._LifeTimeCash;
    game->find(screen + "UITop/UILevelUp")->active(false);
    game->find(screen + "UITop/TopPanle")->active(true);
    game->tap(screen + "UITop/TopPanle/Button_Collect");
    game->wait(2.1);
    game->tap(gather + "Button_Gather");
    EXPECT_EQ(Data::_currentMoney - money, 100'000);
    EXPECT_EQ(Data::_achievementBuriedPoint._LifeTimeCash - achievement, 100'000);
    // Unlike pay for an absence, which raises money and experience alike.
    EXPECT_EQ(Data::_currentExp, experience);
    EXPECT_EQ(Data::_collectMoney, 0);
    EXPECT_EQ(game->text(screen + "UITop/TopPanle/CollectTipsText"), "+$100.0");
    game->wait(1.1);
    EXPECT_EQ(game->text(screen + "UITop/TopPanle/CollectTipsText"), "");
}

} // namespace
} // namespace scrapline
