#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "tests/ui/main/MainScreenTest.h"

namespace scrapline {
namespace {

/// A player who does what the tutorial's hand points at.
class FirstRun : public MainScreenTest {
protected:
    enum Step { VehicleTab, FirstVehicle, Car, LevelUp, Speed, StepCount };

    static Vec2 hand() { return Vec2(factoryMap().guidanceFigerAnim->object()->position()); }
    static bool handShows() { return Camera::main()->view().contains(hand()); }

    void awaitHand() {
        for (int frame = 0; !handShows() && frame < 20 * Playtest::framesPerSecond; ++frame)
            game->frames(1);
        ASSERT_TRUE(handShows()) << "the tutorial is stuck";
        game->wait(0.2);
    }
    void followHand(int step) {
        ASSERT_NO_FATAL_FAILURE(awaitHand()) << "at step " << step;
        for (int tap = 0; tap < (step == Speed ? 10 : 1); ++tap) {
            ASSERT_TRUE(handShows());
            game->tap(Playtest::worldTarget(hand()));
        }
    }
    void playTutorial(const std::function<void(int)>& beforeStep = {}) {
        for (int step = 0; step < StepCount; ++step) {
            if (beforeStep)
                beforeStep(step);
            ASSERT_NO_FATAL_FAILURE(followHand(step));
        }
        EXPECT_FALSE(Data::IsinGuidance);
        EXPECT_FALSE(handShows());
        EXPECT_EQ(Data::_currentLevel(), 2);
        EXPECT_EQ(game->panel(), "UIMainFactory");
    }
};

TEST_F(FirstRun, GoesFromTheTutorialToTheNextVisitsOfflineIncome) {
    start();
    ASSERT_NO_FATAL_FAILURE(playTutorial());
    game->wait(5.5);
    ASSERT_EQ(game->panel(), "UIAllMissionPanel") << "the first day's check-in";
    game->tap("UIAllMissionPanel/BackGroup/CloseButton");
    game->wait(0.5);
    ASSERT_EQ(game->panel(), "UIMainFactory");

    const auto level = [] { return Data::_ballOptionData[0]._mPromotionLevel; };
    openTab("Vehicle");
    game->tap(row("Vehicle", 0));
    EXPECT_EQ(level(), 2);
    holdFor(row("Vehicle", 0), 20);
    EXPECT_EQ(level(), 6);

    game->drag("150,930", "150,600", 2);
    game->wait(1);
    EXPECT_FALSE(game->visible(row("Vehicle", 0)));
    EXPECT_TRUE(game->visible(row("Vehicle", 5)));
    game->tap(tabs + "CloseButton");
    game->wait(0.4);
    const float cameraHeight = Camera::main()->object()->position().y;
    game->drag("270,300", "270,700", 0.4);
    EXPECT_GT(Camera::main()->object()->position().y, cameraHeight + 4);

    constexpr int away = 3 * 3600;
    const BigInt left = Data::_currentMoney, income = GameController::caculateUnLuckType();
    restart(away);
    ASSERT_EQ(game->panel(), "UIGather");
    EXPECT_EQ(level(), 6);
    // Nothing is sold this soon after a start.
    game->wait(2.1);
    game->tap(gather + "Button_Gather");
    // The loading screen's few seconds count as time away.
    EXPECT_GE(Data::timeD_value, away);
    EXPECT_LE(Data::timeD_value, away + 10);
    EXPECT_EQ(Data::_currentMoney, left + income * Data::timeD_value);
}

TEST_F(FirstRun, EndsForAPlayerWhoWaitsMinutesAtEveryStep) {
    start();
    playTutorial([this](int step) {
        game->wait(100);
        // By the last step the game proper has begun, and would greet a return with its offline income.
        if (step != Speed)
            game->away(600);
    });
}

TEST_F(FirstRun, EndsForAPlayerWhoPressesEverywhereElse) {
    start();
    playTutorial([this](int step) {
        if (step == Speed)
            return;
        if (step == FirstVehicle)
            game->tap(tabButton("Vehicle"));
        awaitHand();
        const Vec2 avoided = Camera::main()->worldToScreen(hand());
        if (step == FirstVehicle)
            game->wheel(Playtest::worldTarget(hand()), -5);
        for (int x = 20; x < options.width; x += 50)
            for (int y = 20; y < options.height; y += 46)
                if (distance(Vec2(x, options.height - y), avoided) > 85)
                    game->tap(fmt::format("{},{}", x, y));
        if (step == Car) {
            game->wait(0.4);
            game->tap(tabs + "CloseButton");
        }
        EXPECT_TRUE(Data::IsinGuidance);
    });
}

TEST_F(FirstRun, TheLevelUpWaitsForItsStepAndTakesAPressThatBeganBeforeIt) {
    start();
    for (int step : {VehicleTab, FirstVehicle, Car})
        ASSERT_NO_FATAL_FAILURE(followHand(step));
    Data::_currentExp = Data::_currentLevelMaxExp;
    game->wait(1);
    game->tap(strip + "LevelUpbtn");
    EXPECT_EQ(Data::_currentLevel(), 1);

    holdFor(strip + "LevelUpbtn", 5 * Playtest::framesPerSecond);
    EXPECT_FALSE(Data::IsinGuidance);
    followHand(Speed);
    EXPECT_EQ(Data::TapSpeedUpCount, 10);
    EXPECT_FALSE(handShows());
}

TEST_F(FirstRun, BeginsAgainAfterAQuitAtAnyStepBeforeTheLevelUp) {
    start();
    for (int last : {VehicleTab, FirstVehicle, Car}) {
        for (int step = 0; step <= last; ++step)
            ASSERT_NO_FATAL_FAILURE(followHand(step));
        game->wait(6);
        restart(3600);
        ASSERT_EQ(game->panel(), "UIGuidanceMask");
    }
    playTutorial();
}

} // namespace
} // namespace scrapline
