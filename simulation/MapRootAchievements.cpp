/*
 * Checks the achievement ladders once a second and pays diamonds for claimed levels. A check
 * compares the counters with the current targets, refreshes the rows and rebuilds the claimable
 * total. A claim first moves the ladder on and then grants the diamonds, which ends in another
 * check. The progress list and the option rows run in parallel, so an index has to mean the same
 * ladder in both.
 */
#include "data/GameDataUtils.h"
#include "framework/CommonFlowEventMonitor.h"
#include "simulation/AchievementCounter.h"
#include "simulation/MapRoot.h"

#include <algorithm>

namespace scrapline {

namespace {

constexpr int flyingDiamonds = 1, collectAllFactor = 2;

// An achievement without a counter is never reached. The scale turns the target into the counter's
// unit: with a scale of 60, a target of 5 needs a count of 300.
bool isReached(const CurrentAchievementData& progress) {
    const AchievementCounter* counter = findAchievementCounter(progress._StrID);
    return counter && GameDataUtils::_achievementBuriedPoint.*counter->count >= progress._targetNum * counter->scale;
}

const WorldAchievementsData& ladderOf(const CurrentAchievementData& progress) {
    return GameDataUtils::_worldAchievementsDatas[progress._StrID];
}

/// A ladder that stands there is finished.
int topLevel(const WorldAchievementsData& ladder) {
    return static_cast<int>(ladder.ReworldNum.size()) - 1;
}

void advance(size_t index) {
    CurrentAchievementData& progress = GameDataUtils::_currentAchievementsDatas[index];
    const WorldAchievementsData& ladder = ladderOf(progress);
    // The cap keeps both lookups inside the ladder, which needs at least one level and as many
    // targets as rewards.
    const int shown = std::min(++progress._mLevel, topLevel(ladder));
    progress._reworldNum = ladder.ReworldNum[shown];
    progress._targetNum = GameDataUtils::GetBigIntegerInString(ladder.TargetNum[shown]);

    AchievementOptionData& row = GameDataUtils::_achievementsData[index];
    row._reworldNum = progress._reworldNum;
    row._targetNum = progress._targetNum.toString();
    row.isMAX |= shown == topLevel(ladder);
    // Counters are not reset by a claim, so the next level may be claimable straight away.
    row.canGather = isReached(progress);
}

} // namespace

void MapRoot::LoopCheckAchievementState() {
    CheckAchievementState();
    schedule(&MapRoot::LoopCheckAchievementState, 1, "LoopCheckAchievementState");
}

void MapRoot::CheckAchievementState() {
    // The loop only adds to the mark and the total, so both have to start empty.
    AchievemrntEventObj.iShow = false;
    _totalAchGemMatch = 0;
    for (size_t i = 0; i < GameDataUtils::_currentAchievementsDatas.size(); ++i) {
        const CurrentAchievementData& progress = GameDataUtils::_currentAchievementsDatas[i];
        AchievementOptionData& row = GameDataUtils::_achievementsData[i];
        const WorldAchievementsData& ladder = ladderOf(progress);
        if (progress._mLevel < topLevel(ladder))
            caculateTotalAchievement(ladder, progress);
        else
            row.isMAX = true;
        row.canGather = isReached(progress);
        AchievemrntEventObj.iShow |= row.canGather;
    }
    CommonFlowEventMonitor::_ins->DispatchDBEvent("ShowAchievementTips", AchievemrntEventObj);
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdateTotalDiamondText");
}

void MapRoot::caculateTotalAchievement(const WorldAchievementsData& _WorldData,
                                       const CurrentAchievementData& _currentData) {
    if (isReached(_currentData))
        _totalAchGemMatch += _WorldData.ReworldNum[_currentData._mLevel];
}

// The amount is the caller's, and has to be the reward as it stood before the claim, since
// advancing replaces it in both lists.
void MapRoot::AddDiamond(int Money, std::string_view ItemStrID) {
    for (size_t i = 0; i < GameDataUtils::_currentAchievementsDatas.size(); ++i)
        if (GameDataUtils::_currentAchievementsDatas[i]._StrID == ItemStrID)
            advance(i);
    grantAchievementDiamonds(Money);
}

void MapRoot::SendGemWhenADSSuccess() {
    // A level reached since the last check is claimed below, so it has to be in the total.
    CheckAchievementState();
    // Picks the same ladders that the check has just summed. Each moves one level, even if its
    // counter already reaches further.
    for (size_t i = 0; i < GameDataUtils::_currentAchievementsDatas.size(); ++i)
        if (!GameDataUtils::_achievementsData[i].isMAX && isReached(GameDataUtils::_currentAchievementsDatas[i]))
            advance(i);
    // The total is emptied before the grant, whose check fills it again with what the new levels
    // offer. A total of 30 pays 60.
    grantAchievementDiamonds(collectAllFactor * std::exchange(_totalAchGemMatch, 0));
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdateTotalDiamondText");
}

void MapRoot::grantAchievementDiamonds(int diamonds) {
    GameDataUtils::_currentDiamond(GameDataUtils::_currentDiamond() + static_cast<float>(diamonds));
    AchievemrntEventObj.GatherTypeAnim = flyingDiamonds;
    CommonFlowEventMonitor::_ins->DispatchDBEvent("ShowCoinAnimation", AchievemrntEventObj);
    // Comes before the events below, so that the list is redrawn from fresh rows.
    CheckAchievementState();
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpGentext");
    CommonFlowEventMonitor::_ins->DispatchDBEvent("UpdataAchievementsScrollItem");
}

} // namespace scrapline
