#pragma once

#include "engine/core/BigInt.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "framework/LogicScheduler.h"
#include "framework/PanelManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace scrapline {

class CircleGuidanceController;
class CommonFlowEventMonitor;
class EventTrigger;
class Image;
class MapRoot;
struct GiftsItemsData;
struct OptionData;
struct RandomContentText;
struct Sprite;

/// The main component of the game scene. It runs one logic frame per rendered frame, follows the app's life cycle
/// and opens every panel. Stored: "_mapRoot".
class GameController : public Component {
public:
    /// Null outside the game scene.
    static inline Ref<GameController> _instance;

    GameController();
    ~GameController() override;
    void describe(Description& description) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Frame loop and life cycle (GameController.cpp)

    /// 0 during the first frame's scheduler pass.
    int logicLoopIndex() const { return mLogicLoopIndex; }
    /// One scheduler pass with the current index.
    void OnLocalLoop();
    /// Whole seconds since 1970.
    static std::int64_t NowTimeIndex();
    /// Stores now as the time the player left, also during the tutorial.
    static void SaveGatherTime();
    /// Handles a new day and the time away: shortens the countdowns and offers the offline income.
    void CheckGatherShow();
    /// Reports the map's three run counters to analytics and clears them.
    void WhenKillSendMesg();

    static void AddCurrentExpUnit(const BigInt& money, bool isOffLine);
    /// "01:02:05"; whole days are dropped.
    static std::string NumToHMS(std::int64_t time);
    /// The income per second on which offline income, fast cash and rewards are based.
    static BigInt caculateUnLuckType();
    static bool NotNetWork();
    /// Does nothing: the services object has loaded everything before the game scene starts.
    void LoadDB() {}

    // Panels (GameControllerOpeners.cpp)

    void OpenUIMainFactory();
    /// The money collected on the main screen or, without `isCollect`, the offline income.
    void OpenUIGather(const BigInt& money, bool isCollect);
    /// Fast cash.
    void OpenUIGather(const BigInt& money);
    void OpenUILuck(const RandomContentText& tex);
    void OpenUILevelUpgrade(int UpIndex, const BigInt& currentMoney, const BigInt& upgradedMoney,
                            const BigInt& nextLevelMoney);
    void OpenUISetting();
    void OpenUIGameGift(const GiftsItemsData& giftInfo, bool timeTextActive);
    void OpenEUAgreement();
    void OpenUIAchievements();
    void OpenUITruckPanel();
    /// Puts the tutorial's spotlight on `target`. The caller sets `hasClick` on the result.
    CircleGuidanceController* OpenGuidanceUICtrl(Image* target);
    /// The rating prompt, unless the player has rated.
    void OpenUIGuidedScoreOnly();
    void OpenUIRandomEventSP(const RandomContentText& _randomContentText, const Sprite* buffSprite);
    void OpenUIDashboard();
    void OpenUIAdsSure(std::function<void()> cb);
    /// On tab 0 (daily check-in), 1 (quest board) or 2 (achievements).
    void OpenAllMissionPanel(int panelType);
    void OpenFreeLevelUpPanel(std::function<void()> callback, const OptionData& data);
    void OpenDailyCheckInPanel();
    /// On the tab `MissionIndex`; nothing during the tutorial.
    void OpenMissionPanel();
    /// Asks the platform for a rating once two minutes have been played.
    void OpenUIGuidedScore();
    void mCheckOpenUIGuidedScoreState();
    void CloseCurrentPanel();
    void CloseCurrentPanelWithAnimation();

    /// Earlier entries stay, also of the same kind.
    static void AddEventTrigger(EventTrigger* eventTri, PointerEventType eventType,
                                std::function<void(const PointerEvent&)> myFunction);
    static void AddEventTrigger(SceneObject* insObject, PointerEventType eventType,
                                std::function<void(const PointerEvent&)> myFunction);
    static void RemoveEventTrigger(EventTrigger* eventTri);

    /// The game's one scheduler.
    LogicScheduler mLogicScheduler;
    Ref<MapRoot> _mapRoot;
    /// The tab on which the mission button opens the mission window.
    int MissionIndex = 0;
    /// Seconds played since the game scene started, counted in frames.
    int currentTime = 0;
    /// Two minutes have been played.
    bool isTwomine = false;

private:
    void initGameCtrl();
    /// Until its first frame the stored leave time is that of an absence which has yet to be paid for.
    bool hasStarted() const { return mLogicLoopIndex > 0; }
    static void changeDay();
    void offerOfflineIncome(std::int64_t secondsAway);

    int mLogicLoopIndex = 0;
    Ref<PanelManager> pm;
    std::unique_ptr<CommonFlowEventMonitor> _eventMonitor;
};

} // namespace scrapline
