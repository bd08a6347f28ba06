/*
 * Plays in turns: each turn reads the game's data, does at most one thing through the hand and
 * then updates the diary. The actions stand in a fixed order of preference, and the first to
 * return true ends the turn; a panel on top is answered before any of them. The constructor plays
 * the tutorial, so later calls carry on from a running game. Time is counted in frames, which is
 * why an absence moves the game's clock but hardly the seconds of play.
 */
#include "tools/pacing/ScriptedPlayer.h"

#include "data/GameDataUtils.h"
#include "engine/ui/Image.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/panels/DailyCheckInItem.h"
#include "ui/panels/MissionItem.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace scrapline {
namespace {

using Data = GameDataUtils;

constexpr std::string_view levelUpButton = "UIMainFactory/UITop/UILevelUp/LevelUpbtn";
constexpr std::string_view speedButton = "UIMainFactory/QuckClickBtn/ClickBtn";
constexpr std::string_view buffBubble = "UIMainFactory/RandomEventSP";
constexpr std::string_view offlineVideoButton = "UIGather/Panel_Gather/Button_Double";

/// In seconds. The reading time is what a newcomer takes over each step of the tutorial.
constexpr double idleTime = 0.3, readingTime = 2, longestTutorial = 300;
constexpr int guidedSpeedTaps = 10;

// Rows in the tables and in the lists on screen share their numbers. A kind that is not there
// gives the number of rows, one past the last.
int rowOf(const std::vector<OptionData>& rows, std::string_view kind) {
    return static_cast<int>(std::ranges::find(rows, kind, &OptionData::_mStrID) - rows.begin());
}

/// Null when no open mission has reached its target.
const MissionData* claimableMission() {
    for (const MissionData& mission : Data::MissionData)
        if (!mission.Complete && missionProgress(*EnumUtils::missionType(mission.Type)) >= mission.Target)
            return &mission;
    return nullptr;
}

// Parts and vehicles are summed together, so a change in this one number is how `takeNotes`
// notices a purchase.
int levelsBought() {
    int levels = 0;
    for (const auto* rows : {&Data::_ballOptionData, &Data::_PartsOptionData})
        for (const OptionData& row : *rows)
            levels += row._mPromotionLevel;
    return levels;
}

} // namespace

// Missions of other kinds pass, so the largest target decides: with targets 5, 20 and 50, a
// progress of 20 is not done. A kind without missions counts as done.
bool isDailyMissionDone(MissionType type) {
    return std::ranges::all_of(Data::MissionData, [type](const MissionData& mission) {
        return mission.Type != EnumUtils::missionTypeName(type) || missionProgress(type) >= mission.Target;
    });
}

ScriptedPlayer::ScriptedPlayer(Playtest::Options options, Habits habits) : _game(std::move(options)), _habits(habits) {
    playTutorial();
}

double ScriptedPlayer::secondsPlayed() const {
    return static_cast<double>(_game.frameCount()) / Playtest::framesPerSecond;
}

void ScriptedPlayer::playTutorial() {
    _game.waitForMainScreen();
    _game.wait(readingTime);
    _hand.tap("UIMainFactory/UIRL/CommodityPanelGroup/PropertyPanel/Vehicle/Button_Settings");
    _game.wait(readingTime);
    _hand.tap("UIMainFactory/UIRL/CommodityPanelGroup/PropertyPanel/Vehicle/Panel_Settings/[0]/Button_Buy");
    // `tutorialEnd` is still 0 here, so vehicles and purchases are noted but no waiting time is.
    takeNotes();

    waitInTutorial([] { return factoryMap().guidanceBallClick; });
    _hand.tapCar();
    waitInTutorial([this] { return _hand.canPress(levelUpButton); });
    _hand.tap(levelUpButton);
    takeNotes();
    waitInTutorial([] { return !Data::IsinGuidance; });
    for (int taps = 0; taps < guidedSpeedTaps; ++taps)
        _hand.drum(speedButton);
    // A `tutorialEnd` above 0 switches on the waiting time in `takeNotes`. Setting `_lastPurchase`
    // to the same moment keeps the tutorial itself out of it.
    _diary.tutorialEnd = _lastPurchase = secondsPlayed();
}

void ScriptedPlayer::waitInTutorial(const std::function<bool()>& isReady) {
    while (!isReady()) {
        // The limit is on the whole time played, not on this one step.
        if (secondsPlayed() > longestTutorial)
            throw std::runtime_error("the tutorial does not go on");
        _game.wait(idleTime);
    }
    _game.wait(readingTime);
}

void ScriptedPlayer::playUntil(double seconds) {
    while (secondsPlayed() < seconds) {
        // Asked again on each turn, because the last action may have left a panel open or the game
        // may have put one up.
        if (!_hand.isOnMainScreen())
            answerPanel();
        else if (!levelUp() && !buy() && !takeGifts() && !claimQuests() && !claimAchievement() && !workOnMissions())
            _game.wait(idleTime);
        // Noting after each action dates levels and vehicles to within one action.
        takeNotes();
    }
}

void ScriptedPlayer::leaveUntil(DateTime time) {
    // The time must lie ahead of the game's clock. From 08:05 to 12:00 this comes to 14100
    // seconds.
    _game.away(static_cast<double>(time.milliseconds - _game.clock().milliseconds) / 1000);
    _lastPurchase = secondsPlayed();
}

void ScriptedPlayer::answerPanel() {
    if (_habits.adverts && _hand.canPress(offlineVideoButton))
        _hand.tap(offlineVideoButton);
    else
        _hand.dismissPanel();
}

void ScriptedPlayer::takeNotes() {
    const double now = secondsPlayed();
    // `resize` fills only the new entries with the present time and leaves older ones alone: going
    // from level 3 to 5 adds two equal times.
    _diary.levels.resize(Data::_currentLevel(), now);
    _diary.vehicles.resize(std::ranges::count(Data::_ballOptionData, false, &OptionData::isLock), now);
    // This must come before `_lastPurchase` moves on, or the wait that a purchase ends would be
    // lost: after purchases at 100 and 130 seconds, 30 is counted first.
    if (_diary.tutorialEnd > 0)
        _diary.longestWaitToBuy = std::max(_diary.longestWaitToBuy, now - _lastPurchase);
    if (const int bought = levelsBought(); std::exchange(_diary.purchases, bought) != bought)
        _lastPurchase = now;
}

bool ScriptedPlayer::levelUp() {
    if (!_hand.canPress(levelUpButton))
        return false;
    _hand.tap(levelUpButton);
    return true;
}

bool ScriptedPlayer::buy() {
    const std::optional<Purchase> purchase = nextPurchase();
    if (purchase)
        _hand.tapRow(purchase->tab, purchase->row);
    // True even if the tap did not get through; the next turn then chooses afresh.
    return purchase.has_value();
}

std::optional<ScriptedPlayer::Purchase> ScriptedPlayer::nextPurchase() const {
    std::optional<Purchase> choice;
    // A price must be below this limit, so one equal to all the money is passed over. With
    // `cheapestFirst` the limit drops to each choice's price: with 100 in hand, parts at 80 and 30
    // and a vehicle at 50, the part at 30 wins. Without it the limit no longer matters after the
    // first hit, and the part at 80 stays.
    BigInt limit = Data::_currentMoney;
    const auto consider = [&](Purchase purchase, const OptionData& row) {
        if (row._mlebelBtntext < limit && (_habits.cheapestFirst || !choice)) {
            choice = purchase;
            limit = row._mlebelBtntext;
        }
    };
    for (int row = 0; row < std::ssize(Data::_PartsOptionData); ++row)
        if (!Data::_PartsOptionData[row].isMAX)
            consider({"Upgrades", row}, Data::_PartsOptionData[row]);
    // Runs from the newest vehicle down. A locked one whose level has been reached is returned at
    // once, ahead of any earlier choice and without a look at its price.
    for (int row = static_cast<int>(Data::_ballOptionData.size()) - 1; row >= 0; --row) {
        if (!Data::_ballOptionData[row].isLock)
            consider({"Vehicle", row}, Data::_ballOptionData[row]);
        else if (Data::_currentLevel() >= Data::levelModelists[row])
            return Purchase{"Vehicle", row};
    }
    return choice;
}

bool ScriptedPlayer::takeGifts() {
    if (!_habits.gifts)
        return false;
    // What costs no diamonds is tried first. The price of fast cash is read from its button's
    // text, which must begin with a number.
    const int fastCash = rowOf(Data::_BoostOptionData, "FastCash7D");
    if (Data::subscribedCount > 0 && _hand.canPress(buffBubble))
        _hand.tap(buffBubble);
    else if (Data::shopGiftColdTime <= 0 && (!Data::isVideo || (_habits.adverts && videoReady())))
        _hand.tapRow("Shop", rowOf(Data::_ShopOptionData, "Gift"));
    else if (Data::_currentDiamond() >= std::stof(Data::_BoostOptionData.at(fastCash)._mButtonText))
        _hand.tapRow("Boost", fastCash);
    else
        return false;
    return true;
}

bool ScriptedPlayer::claimQuests() {
    const MissionData* mission = claimableMission();
    if (!_habits.quests || (!mission && !DailyCheckInItem::rewardWaits()))
        return false;
    _hand.closeList();
    _hand.tap("UIMainFactory/ChainGrid/Chain");
    _hand.tap("UIMainFactory/ChainGrid/Grid/MissionButton");
    // Something else came up instead. Returning true lets the next turn answer it, and the reward
    // is still there to claim afterwards.
    if (_game.panel() != "UIAllMissionPanel")
        return true;

    const auto openPage = [this](int tab, std::string_view page) {
        _hand.tap(fmt::format("UIAllMissionPanel/BackGroup/PanelButton/Button_{}", tab));
        return _game.find(fmt::format("UIAllMissionPanel/BackGroup/{}", page));
    };
    // The panel that may follow a claim lies over the list, so it has to go before the next button
    // can be pressed.
    const auto claim = [this](const SceneObject& button) {
        _hand.tap(button);
        if (_game.visible("UIAllMissionPanel/MoreDiamondsPanel"))
            _hand.dismissPanel();
    };
    if (DailyCheckInItem::rewardWaits())
        claim(
            *openPage(0, "DailyCheckInPanel")->getInChildren<DailyCheckInItem>().at(Data::DailyCheckInIndex)->object());
    if (mission) {
        // Only the page of the mission found is opened; the other waits for a later call. A button
        // is pressed again for as long as it is active and not grey, so several rewards in one row
        // are all claimed.
        const bool daily = EnumUtils::isDailyMission(mission->Type);
        for (MissionItem* row :
             (daily ? openPage(1, "MissionPanel") : openPage(2, "AchievementPanel"))->getInChildren<MissionItem>())
            // A button that is not grey has a reward waiting.
            for (Image* button = row->bind<Image>("GetRewardButton");
                 button->object()->active() && !button->material();)
                claim(*button->object());
    }
    _hand.dismissPanel();
    // While the mission button can still be pressed the grid is open, and another tap on the chain
    // closes it.
    if (_hand.canPress("UIMainFactory/ChainGrid/Grid/MissionButton"))
        _hand.tap("UIMainFactory/ChainGrid/Chain");
    return true;
}

bool ScriptedPlayer::claimAchievement() {
    const auto& rows = Data::_achievementsData;
    const auto row = std::ranges::find_if(rows, [](const auto& each) { return each.canGather && !each.isMAX; });
    if (!_habits.quests || row == rows.end())
        return false;
    _hand.tap("UIMainFactory/Achievements");
    // The panel is left open here; the next turn finds the main screen covered and closes it
    // through `answerPanel`.
    if (_game.panel() == "UIAchievements")
        _hand.tapCell("UIAchievements/Scroll View", static_cast<int>(row - rows.begin()), "Button_Gather");
    return true;
}

bool ScriptedPlayer::workOnMissions() {
    // This depends on `adverts` alone, so it also runs for a player without `quests`.
    if (_habits.adverts && !isDailyMissionDone(MissionType::ADSNum) && videoReady()) {
        _hand.tapRow("Shop", rowOf(Data::_ShopOptionData, "FreeGem"));
        return true;
    }
    const bool needsSpeed = !isDailyMissionDone(MissionType::TapSpeed);
    if (!_habits.quests || (!needsSpeed && isDailyMissionDone(MissionType::TapCar)))
        return false;
    _hand.closeList();
    // One tap a turn, so that levelling up and buying get their chance between two taps.
    if (needsSpeed)
        _hand.drum(speedButton);
    else
        _hand.tapCar();
    return true;
}

} // namespace scrapline
