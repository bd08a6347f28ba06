/*
 * Runs the game scene's logic frames and follows the app's pauses, returns and quits. OnFrame
 * makes one scheduler pass and then raises mLogicLoopIndex, which also tells the life-cycle
 * handlers, through hasStarted, whether they may act yet. Leaving stores the time; CheckGatherShow
 * reads it on return, has the buffs shortened and offers income for the absence. OnCreate sets the
 * instance and the panel manager before OnFirstFrame opens the main screen and makes the first
 * absence check.
 */
#include "simulation/GameController.h"

#include "data/GameDataUtils.h"
#include "data/SavedText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Description.h"
#include "engine/ui/EventTrigger.h"
#include "framework/CommonFlowEventMonitor.h"
#include "framework/MSoundManager.h"
#include "framework/TimeHelper.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/MapRoot.h"
#include "simulation/TimeSpan.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace scrapline {

namespace {

constexpr std::string_view leaveTimeKey = "GatherImdex", currentDayKey = "CurrentDay";
constexpr std::int64_t shortestPaidAbsence = 10, longestPaidAbsence = 86400;
constexpr int secondsBeforeRating = 120, mostRatingRefusals = 7;

/// The highest count of each analytics bucket but the last.
using Buckets = std::array<int, 5>;
constexpr Buckets frequentBuckets{0, 5, 10, 30, 60}, rareBuckets{0, 2, 5, 10, 30};

void reportAndClear(std::string_view key, int& counter, const Buckets& buckets) {
    // Finds the first limit that is not below the counter. With frequentBuckets, 0 gives bucket 0,
    // 5 gives 1, 6 gives 2, and 61 lies past the last limit and gives 5.
    const auto bucket = std::ranges::lower_bound(buckets, counter) - buckets.begin();
    SDKSupervisorDemo::GADesignEvent(key, {std::to_string(bucket)});
    counter = 0;
}

/// 0 when there is none. A damaged one is set aside and forgotten.
std::int64_t storedLeaveTime() {
    constexpr std::int64_t yearTenThousand = 253402300800;
    const std::string text = Prefs::getString(leaveTimeKey);
    // Parsing into a BigInt first lets an overlong number fail the comparison instead of
    // overflowing the conversion to 64 bits.
    if (const std::optional<BigInt> seconds = BigInt::parse(text); seconds && *seconds < yearTenThousand)
        return seconds->toLong();
    if (!text.empty()) {
        keepDamaged(leaveTimeKey, text);
        Prefs::setString(leaveTimeKey, "");
    }
    return 0;
}

/// The player is in the middle of something, so a pause is no real leaving and a return no real homecoming.
bool isPlayerOccupied() {
    return SDKSupervisorDemo::_ins->ADSPlaying() || GameDataUtils::IsinGuidance || GameDataUtils::isShowGuidedScore;
}

} // namespace

// Defined here because the unique_ptr member needs the complete CommonFlowEventMonitor, which the
// header just declares.
GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::describe(Description& description) {
    Component::describe(description);
    description.field("_mapRoot", _mapRoot);
}

void GameController::OnCreate() {
    _instance = this;
    Device::targetFrameRate(TimeHelper::GameIndex);
    Device::verticalSync(false);
    Device::multiTouch(false);
    initGameCtrl();
    SDKSupervisorDemo::GameUserLevel();
}

void GameController::initGameCtrl() {
    pm = PanelManager::instance();
    _eventMonitor = std::make_unique<CommonFlowEventMonitor>();
    _mapRoot->initMapRoot();
}

void GameController::OnFirstFrame() {
    OpenUIMainFactory();
    CheckGatherShow();
    MSoundManager::PlayMusic("BGM");
}

void GameController::OnFrame() {
    OnLocalLoop();
    ++mLogicLoopIndex;
}

void GameController::OnLocalLoop() {
    mLogicScheduler.OnLoginLoop(mLogicLoopIndex);
}

void GameController::OnAfterFrame() {
    // Seconds are counted in frames: one has passed when the frame count is a multiple of
    // GameIndex, which is also the target frame rate. Below that rate these seconds run slower
    // than the clock.
    if (Time::frameCount() % TimeHelper::GameIndex != 0)
        return;
    GameDataUtils::_achievementBuriedPoint._TimeInApp += 1;
    GameDataUtils::TimeInApp += 1;
    if (++currentTime == secondsBeforeRating)
        isTwomine = true;
}

void GameController::OnApplicationPause(bool paused) {
    if (!paused || !hasStarted())
        return;
    SaveGatherTime();
    SDKSupervisorDemo::_ins->_dBManager->SaveData();
    // The save above also happens during an ad or the tutorial. The report waits for a real
    // leaving, because it clears the counters it sends.
    if (!isPlayerOccupied())
        WhenKillSendMesg();
}

void GameController::OnApplicationFocus(bool focused) {
    if (focused && hasStarted())
        CheckGatherShow();
}

void GameController::OnApplicationQuit() {
    if (hasStarted())
        SaveGatherTime();
}

void GameController::WhenKillSendMesg() {
    reportAndClear("WhenKill_Boost_Num", _mapRoot->Boost_Num, frequentBuckets);
    reportAndClear("WhenKill_VehicleLvUp_Num", _mapRoot->VehicleLvUp_Num, frequentBuckets);
    reportAndClear("WhenKill_UpgradesLvUp_Num", _mapRoot->UpgradesLvUp_Num, rareBuckets);
}

std::int64_t GameController::NowTimeIndex() {
    return TimeHelper::ConvertDateTimeInt(TimeHelper::GetCurrentTime());
}

void GameController::SaveGatherTime() {
    Prefs::setString(leaveTimeKey, std::to_string(NowTimeIndex()));
}

void GameController::CheckGatherShow() {
    changeDay();

    const std::int64_t leaveTime = storedLeaveTime();
    if (leaveTime <= 0)
        return;
    const std::int64_t secondsAway = NowTimeIndex() - leaveTime;
    GameDataUtils::timeD_value = secondsAway;
    _mapRoot->ReduceAllBuffTime();
    // For an occupied player the check ends here: the buffs have been handled, but no income is
    // offered and the leave time is not renewed.
    if (isPlayerOccupied())
        return;
    // A clock that was set back gives a negative absence, which fails this test as well and earns
    // nothing.
    if (secondsAway >= shortestPaidAbsence)
        offerOfflineIncome(secondsAway);
    // Moving the leave time up to now keeps the next focus from paying for the same absence again.
    SaveGatherTime();
}

void GameController::changeDay() {
    const std::string today = SDKSupervisorDemo::getCurDayString();
    if (Prefs::getString(currentDayKey) == today)
        return;
    // The day is stored after its work is done, so if the app stops in between, the next check
    // begins the day again.
    SDKSupervisorDemo::_ins->_dBManager->beginNewDay();
    Prefs::setString(currentDayKey, today);
}

void GameController::offerOfflineIncome(std::int64_t secondsAway) {
    // At 50 per second, 100000 seconds away are paid as 86400, which gives 4320000; a running
    // boost with Multi 2 doubles that to 8640000.
    BigInt income = caculateUnLuckType() * std::min(secondsAway, longestPaidAbsence);
    if (const BaseBuff& boost = GameDataUtils::_AllBuffsList[BuffSlot::AdvertCash]; boost.duration > 0) {
        // A zero multiplier is logged and left out, since applying it would wipe out the income.
        if (boost.Multi == 0)
            Log::error("---------怎么是 zero' ----------");
        else
            income *= boost.Multi;
    }
    if (income.sign() != 0)
        OpenUIGather(income, false);
}

void GameController::AddCurrentExpUnit(const BigInt& money, bool /*isOffLine*/) {
    GameDataUtils::_currentExp += money;
}

std::string GameController::NumToHMS(std::int64_t time) {
    const TimeSpan span(time);
    return fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
}

// Multiplies the summed prices of the owned rows by their number: prices of 10, 20 and 30 give 60
// * 3 = 180. With no row owned the result is zero, and then offerOfflineIncome opens no panel.
BigInt GameController::caculateUnLuckType() {
    BigInt worth;
    int owned = 0;
    for (const OptionData& row : GameDataUtils::_ballOptionData) {
        if (row.IsUpgrades) {
            worth += row._mlebelPrice;
            ++owned;
        }
    }
    return worth * owned;
}

bool GameController::NotNetWork() {
    return !Device::internetReachable();
}

void GameController::OpenUIGuidedScore() {
    if (GameDataUtils::isHasGuidedScore || GameDataUtils::isShowGuidedScore)
        return;
    if (isTwomine) {
        mCheckOpenUIGuidedScoreState();
        return;
    }
    // Before the two minutes are up, the prompt is scheduled for what remains: at currentTime 45
    // it is due in 75 seconds. Removing the earlier entry with this key first keeps repeated calls
    // from queueing several prompts.
    constexpr std::string_view key = "mCheckOpenUIGuidedScoreState";
    mLogicScheduler.UnSchedule(key);
    mLogicScheduler.Schedule(
        this, [this] { mCheckOpenUIGuidedScoreState(); }, static_cast<float>(secondsBeforeRating - currentTime), key);
}

void GameController::mCheckOpenUIGuidedScoreState() {
    // Refusals and the connection are checked when the prompt is due, not when it is requested,
    // since both can change during the wait.
    if (GameDataUtils::isGuidedScoreClose < mostRatingRefusals && Device::internetReachable())
        SDKSupervisorDemo::SharedApplication();
}

void GameController::AddEventTrigger(EventTrigger* eventTri, PointerEventType eventType,
                                     std::function<void(const PointerEvent&)> myFunction) {
    eventTri->add(eventType, std::move(myFunction));
}

void GameController::AddEventTrigger(SceneObject* insObject, PointerEventType eventType,
                                     std::function<void(const PointerEvent&)> myFunction) {
    AddEventTrigger(insObject->bind<EventTrigger>(), eventType, std::move(myFunction));
}

void GameController::RemoveEventTrigger(EventTrigger* eventTri) {
    eventTri->clear();
}

} // namespace scrapline
