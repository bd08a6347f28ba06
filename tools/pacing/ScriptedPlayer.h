#pragma once

#include "data/EnumUtils.h"
#include "tools/pacing/Hand.h"
#include "tools/playtest/Playtest.h"

#include <functional>
#include <optional>
#include <vector>

namespace scrapline {

struct Habits {
    /// Buys the cheapest thing there is. Otherwise: parts first, then the newest vehicle that can be paid for.
    bool cheapestFirst = false;
    /// Taps for the daily missions, and claims missions, achievements and the check-in.
    bool quests = false;
    /// Takes the shop's gift and the free special buffs, and spends diamonds on the best offer of fast cash.
    bool gifts = false;
    /// Multiplies the income of every absence by a video, and watches what the advert mission asks for.
    bool adverts = false;
};

/// What has happened so far. Times are seconds of play since the game was started, absences left out.
struct Diary {
    double tutorialEnd = 0;
    /// Entry i is when vehicle i was unlocked, and when level i + 1 was reached.
    std::vector<double> vehicles, levels{0};
    int purchases = 0;
    /// From one purchase to the next, or to the present; an absence starts the count anew.
    double longestWaitToBuy = 0;
};

/// Plays from a new save as an eager person would: levels up at once, buys whatever can be paid for and closes what
/// pops up. It reads the game's data to decide, and acts by pointer input alone.
/// Throws `std::runtime_error` when the game does not let it go on.
class ScriptedPlayer {
public:
    /// Plays the tutorial. The options' data folder must hold no save yet.
    ScriptedPlayer(Playtest::Options options, Habits habits);

    /// Plays on until `secondsPlayed()` has reached that many.
    void playUntil(double seconds);
    /// Puts the game in the background until that time.
    void leaveUntil(DateTime time);

    double secondsPlayed() const;
    const Diary& diary() const { return _diary; }
    Playtest& game() { return _game; }

private:
    struct Purchase {
        std::string_view tab;
        int row;
    };

    void playTutorial();
    void waitInTutorial(const std::function<bool()>& isReady);
    void answerPanel();
    void takeNotes();

    // Each returns whether it found something to do.
    bool levelUp();
    bool buy();
    bool takeGifts();
    bool claimQuests();
    bool claimAchievement();
    bool workOnMissions();

    std::optional<Purchase> nextPurchase() const;

    Playtest _game;
    Hand _hand{_game};
    Habits _habits;
    Diary _diary;
    double _lastPurchase = 0;
};

/// Whether the counter of today's missions of that kind has reached the last of their targets.
bool isDailyMissionDone(MissionType type);

} // namespace scrapline
