/*
 * Plays the game from its first start: through the tutorial, into the next visit, and on from
 * saves that have lost rows. The tutorial is played by following its hand: playTutorial takes the
 * steps in order, and followHand waits for the hand to come into view and taps where it points.
 * Tests vary this by acting before each step, quitting in between or pressing elsewhere. LostRows
 * stores one mid-game save, damages copies of it and checks where the game starts, that cars still
 * sell and that the next pause is saved.
 */
#include "engine/animation/Animation.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "tests/support/SavedRows.h"
#include "tests/ui/main/MainScreenTest.h"
#include "tools/playtest/Shortcuts.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

namespace scrapline {
namespace {

/// A player who does what the tutorial's hand points at.
class FirstRun : public MainScreenTest {
protected:
    // In the order in which the tutorial asks for them; playTutorial counts through the values up
    // to StepCount.
    enum Step { VehicleTab, FirstVehicle, Car, LevelUp, Speed, StepCount };

    static Vec2 hand() { return Vec2(factoryMap().guidanceFigerAnim->object()->position()); }
    // The hand counts as shown when its position lies within the main camera's view, whether or
    // not its object is active.
    static bool handShows() { return Camera::main()->view().contains(hand()); }

    void awaitHand() {
        // Waits frame by frame for at most 20 seconds of game time, so a stuck tutorial fails
        // instead of hanging.
        for (int frame = 0; !handShows() && frame < 20 * Playtest::framesPerSecond; ++frame)
            game->frames(1);
        ASSERT_TRUE(handShows()) << "the tutorial is stuck";
        game->wait(0.2);
    }
    void followHand(int step) {
        ASSERT_NO_FATAL_FAILURE(awaitHand()) << "at step " << step;
        // The last step takes ten taps, the others one. The hand's position is read anew for each
        // tap.
        for (int tap = 0; tap < (step == Speed ? 10 : 1); ++tap) {
            ASSERT_TRUE(handShows());
            game->tap(Playtest::worldTarget(hand()));
        }
    }
    // beforeStep runs before the hand is awaited and may be empty. A fatal failure ends just this
    // function, so a caller that goes on afterwards has to wrap it in ASSERT_NO_FATAL_FAILURE.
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
    // The duration is in frames. A held press keeps buying: four more levels on top of the second.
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
    // Both are read before the restart, since the gathered sum has to be exactly the old money
    // plus this income for each second away.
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
        // The level-up has already ended the guidance by the last step, so the check below would
        // not hold there.
        if (step == Speed)
            return;
        if (step == FirstVehicle)
            game->tap(tabButton("Vehicle"));
        awaitHand();
        // The spot that must not be pressed, in screen pixels; it is read after awaitHand, once
        // the hand has arrived.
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
    // Enough experience for the next level, yet the tap below must not raise it while the tutorial
    // has not come to that step.
    Data::_currentExp = Data::_currentLevelMaxExp;
    game->wait(1);
    game->tap(strip + "LevelUpbtn");
    EXPECT_EQ(Data::_currentLevel(), 1);

    // The press begins without waiting for the hand and lasts five seconds, so the step arrives
    // while the button is already held.
    holdFor(strip + "LevelUpbtn", 5 * Playtest::framesPerSecond);
    EXPECT_FALSE(Data::IsinGuidance);
    followHand(Speed);
    EXPECT_EQ(Data::TapSpeedUpCount, 10);
    EXPECT_FALSE(handShows());
}

TEST_F(FirstRun, BeginsAgainAfterAQuitAtAnyStepBeforeTheLevelUp) {
    start();
    for (int last : {VehicleTab, FirstVehicle, Car}) {
        // Starts at the first step on each round, because the restart before it has thrown the
        // tutorial back to its beginning.
        for (int step = 0; step <= last; ++step)
            ASSERT_NO_FATAL_FAILURE(followHand(step));
        game->wait(6);
        restart(3600);
        ASSERT_EQ(game->panel(), "UIGuidanceMask");
    }
    playTutorial();
}

/// The keys of a save and their values, as SQLite reads them beside the game's store.
std::map<std::string, std::string> valuesOf(const std::string& file) {
    std::map<std::string, std::string> values;
    for (const auto& [number, row] : rowsOf(file))
        values.insert(row);
    return values;
}

/// A mid-game save from which rows are lost: the player goes on, as a new one through the tutorial or from what is
/// kept, and the next pause reaches the disk.
class LostRows : public FirstRun {
protected:
    // What the save held when it was made, to compare with what each damaged start recovers.
    struct Stored {
        int level = 0, stars = 0;
        std::vector<int> vehicles;
        BigInt requirement;
    };

    // Makes the save that the damages start from, and closes the game so that the file is complete
    // when it is read.
    void storeMidGame() {
        startStored([] {
            ownVehicles(6);
            MapRoot& map = factoryMap();
            // The first vehicle far beyond what a new player's money buys, with two stars, and the second with one.
            while (Data::_ballOptionData[0]._mPromotionLevel < 167)
                map.BuyOrUpgrateItemBall(0, true);
            // The loops have no bound: they rely on the purchases to raise the level.
            while (Data::_ballOptionData[1]._mPromotionLevel < 50)
                map.BuyOrUpgrateItemBall(1, true);
            raisePart(0, 5);
        });
        game->wait(30);
        game->away(60);
        stored = {Data::_currentLevel(), Data::_totalStarCount(), vehicleLevels(), Data::_currentLevelMaxExp};
        // Two stars from the first vehicle and one from the second.
        ASSERT_EQ(stored.stars, 3);
        game->quit();
        // The clock has to be read while the game still exists; later starts are timed from it.
        left = game->clock();
        game.reset();
        save = *readFile(folder.path() + "/save.db");
    }

    static std::vector<int> vehicleLevels() {
        std::vector<int> levels;
        for (const OptionData& row : Data::_ballOptionData)
            levels.push_back(row._mPromotionLevel);
        return levels;
    }

    /// What a player does to get the line going: the tutorial if it runs, else the panels that greet a return and,
    /// with no vehicle kept, the first one unlocked from the list. Then cars come and sell.
    void goOn() {
        if (Data::IsinGuidance) {
            ASSERT_NO_FATAL_FAILURE(playTutorial());
            return;
        }
        // Closes at most four greeting panels, each after a pause before its button is pressed; if
        // others follow, the assertion below fails.
        for (int panels = 0; panels < 4 && game->panel() != "UIMainFactory"; ++panels) {
            game->wait(2.1);
            if (game->panel() == "UIGather")
                game->tap(gather + "Button_Gather");
            else if (game->panel() == "UIAllMissionPanel")
                game->tap("UIAllMissionPanel/BackGroup/CloseButton");
            game->wait(0.5);
        }
        ASSERT_EQ(game->panel(), "UIMainFactory");
        // No vehicle has survived, so nothing could be sold until the first one is bought.
        if (std::ranges::none_of(Data::_ballOptionData, &OptionData::IsUpgrades)) {
            openTab("Vehicle");
            game->tap(row("Vehicle", 0));
            game->tap(tabs + "CloseButton");
            game->wait(0.4);
        }
        const BigInt money = Data::_currentMoney;
        // Stops at the first sale, or after a minute without one.
        for (int second = 0; second < 60 && game->state()["sold"].asInt() == 0; ++second)
            game->wait(1);
        EXPECT_GT(game->state()["sold"].asInt(), 0) << "no car sold in a minute";
        EXPECT_GT(Data::_currentMoney, money);
    }

    Stored stored;
    DateTime left;
    std::string save;
};

TEST_F(LostRows, PlayGoesOnAndIsSavedWhateverStoredKeyIsLost) {
    storeMidGame();
    const std::string savedFile = folder.path() + "/save.db";
    std::vector<std::string> keys;
    for (const auto& [key, value] : valuesOf(savedFile))
        keys.push_back(key);
    // The damages below name these keys. Were one renamed, losing it would change nothing and the
    // test would prove nothing.
    ASSERT_THAT(keys, testing::IsSupersetOf({"UserData", "LevelData", "PartsUserdData", "TimeBuffs", "GatherImdex"}));

    // A first record as a new player's start stores it, which an earlier version put in the place of a lost one.
    const TempFolder newFolder;
    options.dataFolder = newFolder.path();
    start();
    game->quit();
    const std::string firstRecord = valuesOf(newFolder.path() + "/save.db")["UserData"];
    ASSERT_THAT(firstRecord, testing::HasSubstr(R"("IsinGuidance":true)"));

    // What a damaged save has to lead to: the player record as stored, a record rebuilt from the
    // other rows, or a new player in the tutorial.
    enum class Start { AsStored, FromKeptRows, Anew };
    struct Damage {
        std::string name;
        std::function<void(const std::string& file)> apply;
        Start start;
    };
    const auto lose = [](std::vector<std::string> lost) {
        // Captures the keys by value, because the function is called long after lose has returned.
        return [lost](const std::string& file) {
            for (const std::string& key : lost)
                setRow(file, key, std::nullopt);
        };
    };
    std::vector<Damage> damages;
    // Each key is lost alone, and each but UserData also together with it. Five keys would give 5
    // + 4 damages, to which the three below are added.
    for (const std::string& key : keys) {
        damages.push_back({key, lose({key}), key == "UserData" ? Start::FromKeptRows : Start::AsStored});
        if (key != "UserData")
            damages.push_back({key + " and UserData", lose({key, "UserData"}), Start::FromKeptRows});
    }
    // With the player record, vehicles and parts all gone, the tutorial has to run again.
    damages.push_back(
        {"the vehicles, the parts and UserData", lose({"LevelData", "PartsUserdData", "UserData"}), Start::Anew});
    damages.push_back({"UserData in place of a first record",
                       [&](const std::string& file) { setRow(file, "UserData", firstRecord); }, Start::FromKeptRows});
    damages.push_back(
        {"the page of UserData zeroed",
         [&](const std::string& file) {
             constexpr std::size_t pageSize = 4096;
             // Which page holds the record is found by trial: each page after the first is zeroed
             // in a copy, until the store still opens and has LevelData but not UserData. The
             // first page is left alone, since SQLite keeps the file header there.
             for (std::size_t page = 1; page < save.size() / pageSize; ++page) {
                 const std::string damaged = std::string(save).replace(page * pageSize, pageSize, pageSize, '\0');
                 const TempFolder tried;
                 writeFile(tried.path() + "/save.db", damaged);
                 std::string error;
                 if (Prefs::open(tried.path(), error) && !Prefs::has("UserData") && Prefs::has("LevelData")) {
                     writeFile(file, damaged);
                     return;
                 }
             }
             FAIL() << "no page holds UserData alone";
         },
         Start::FromKeptRows});

    const auto failures = [] {
        // Failed expectations do not stop the test, so comparing this count before and after a
        // damage tells whether that damage failed.
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    int tutorials = 0, recovered = 0;
    std::vector<std::string> failed;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const int failuresBefore = failures();
        const TempFolder damagedFolder;
        const std::string file = damagedFolder.path() + "/save.db";
        writeFile(file, save);
        damage.apply(file);
        // Empties the log, so that the problems taken after the start belong to that start.
        log.takeProblems();
        options.dataFolder = damagedFolder.path();
        // An hour after the save was left, so the greeting for a return can appear.
        options.clock = DateTime{left.milliseconds + 3600 * 1000};
        start();
        const std::vector<std::string> problems = log.takeProblems();
        // The stored game owned six vehicles, so the sixth one tells whether their rows survived.
        const bool vehiclesKept = Data::_ballOptionData[5].IsUpgrades;
        tutorials += Data::IsinGuidance;
        EXPECT_EQ(Data::IsinGuidance, damage.start == Start::Anew);
        if (damage.start == Start::FromKeptRows) {
            recovered += !Data::IsinGuidance;
            EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(R"("UserData" is lost)")));
            EXPECT_EQ(Data::_currentLevel(), vehiclesKept ? stored.level : 1);
            // The experience that the next level needs is that of the level played on at.
            EXPECT_EQ(Data::_currentLevelMaxExp, vehiclesKept ? stored.requirement : BigInt(1));
        } else if (damage.start == Start::AsStored) {
            EXPECT_EQ(Data::_currentLevel(), stored.level);
        }
        if (vehiclesKept) {
            EXPECT_EQ(vehicleLevels(), stored.vehicles);
            EXPECT_EQ(Data::_totalStarCount(), stored.stars);
        }
        goOn();
        // Names the failed damage and goes on with the next, without testing a second start on top
        // of a broken first one.
        if (failures() > failuresBefore) {
            failed.push_back(damage.name);
            game.reset();
            continue;
        }

        // Killed after a pause, the game starts where the pause left it.
        const BigInt money = Data::_currentMoney;
        const std::vector<int> vehicles = vehicleLevels();
        const int level = Data::_currentLevel();
        // The pause has to write the save, because the reset below comes without a quit. The clock
        // is handed on unchanged, so no time away adds to the money.
        game->away(1);
        options.clock = game->clock();
        game.reset();
        start();
        log.takeProblems();
        EXPECT_FALSE(Data::IsinGuidance);
        EXPECT_EQ(Data::_currentLevel(), level);
        EXPECT_EQ(Data::_currentMoney, money);
        EXPECT_EQ(vehicleLevels(), vehicles);
        game.reset();
        // Counts a failure of the second start as well; those before it have already left the
        // loop's round.
        if (failures() > failuresBefore)
            failed.push_back(damage.name);
    }
    std::cout << fmt::format(
        "{} damages to a save of {} keys: {} went through the tutorial, {} played on from the kept "
        "rows after the loss of the player record, {} failed{}{}\n",
        damages.size(), keys.size(), tutorials, recovered, failed.size(), failed.empty() ? "" : ": ",
        fmt::join(failed, "; "));
}

} // namespace
} // namespace scrapline
