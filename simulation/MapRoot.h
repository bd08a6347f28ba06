#pragma once

#include "engine/core/BigInt.h"
#include "engine/scene/Component.h"
#include "framework/CEventObj.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

class Animation;
class BallsCollector;
class DPlateing;
class DropCameraScroll;
class LogicScheduler;
class MotionClip;
class ProductsBall;
class ProjectOutPosList;
class ProjectSpecific;
class WarningLines;
inline namespace CommonWorkFlow {
class PoolManager;
}
struct BaseBuff;
struct CurrentAchievementData;
struct CurrentBallData;
struct CurrentPartData;
struct OptionData;
struct Sprite;
struct WorldAchievementsData;

enum class FactoryFlowState {
    NormalFlow,
    /// Cars pile up above the press.
    ExtrusionBlock,
    /// Pieces pile up above the saws.
    CrushBlock,
};

/// The factory hall with the economy around it, reached as `GameController::_instance->_mapRoot`.
/// Each topic below has a source file of its own. A `Loop...` operation is one tick that schedules the next itself.
class MapRoot : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // The line (MapRoot.cpp)

    /// Finds the machines; the game controller calls it when it is created.
    void initMapRoot();
    FactoryFlowState MfactoryFlowState() const { return _mfactoryFlowState; }
    void MfactoryFlowState(FactoryFlowState state) { _mfactoryFlowState = state; }
    FactoryFlowState MfactoryFlowStateUp() const { return _mfactoryFlowStateUp; }
    void MfactoryFlowStateUp(FactoryFlowState state) { _mfactoryFlowStateUp = state; }
    /// The side to which the belt carries the small pieces: +1 or -1.
    int GarbgeDir() const { return _garbgeDir; }
    void GarbgeDir(int direction) { _garbgeDir = direction; }
    scrapline::MotionClip* MotionClip() const { return _motionClip; }
    void MotionClip(scrapline::MotionClip* press);
    scrapline::BallsCollector* BallsCollector() const { return _ballsCollector; }
    scrapline::DPlateing* DPlateing() const { return _dPlateing; }
    DropCameraScroll* DropCtrl() const { return _DropCtrl; }
    void DropCtrl(DropCameraScroll* scroll);
    /// The press's clip point in the world.
    Vec3 GetMotionClipPos() const;

    /// One car at every owned output. Returns the last.
    ProductsBall* CreateBallOnce();
    void LocalLoopCreateBall();
    /// Spawns now instead of when the period is over.
    void RestCreateball();
    /// Tries spawning, and the press, again a few seconds after a jam has stopped them.
    void ReStartGameLoop();
    /// Looks for jams, four times a second.
    void WaringFlowWillBeBlock();
    void LensFollow();

    Ref<ProjectSpecific> _projectSpecific;
    /// Counted since the last pause, for analytics.
    int Boost_Num = 0, VehicleLvUp_Num = 0, UpgradesLvUp_Num = 0;

    // The tutorial (MapRootGuidance.cpp)

    void CheckGuidanceOpen();
    /// Drops the tutorial's car and follows it down.
    void UIMainGuidanceEnd();
    void OnClickProBallInGuidance();
    void EndOftheGuidance();

    /// The pointing hand.
    Ref<Animation> guidanceFigerAnim;
    /// False while the camera follows `LensFollowBall`, which cannot be tapped meanwhile.
    bool guidanceBallClick = true;
    Ref<ProductsBall> LensFollowBall;
    /// The tutorial has reached its last step: collect and level up.
    bool guidancethreePoint = false;

    // Vehicles (MapRootVehicles.cpp)

    /// Recomputes which vehicle rows are grey, and the vehicle tab's mark.
    void UnLockProduction();
    /// Unlocks a locked kind, which costs nothing, or buys its next level, for which the money must exceed the price.
    void BuyOrUpgrateItemBall(int indexItemID, bool isfree);
    /// Every owned kind gains that many levels free of charge.
    void UpgradeCarRangeLevel(int rangeLevel);
    static void AddStarBuff();
    /// Gives the products of one kind in the list a new record.
    static void UpBallSellPrice(const std::vector<Ref<ProductsBall>>& ballist, int indexItemID,
                                const CurrentBallData& newData);
    void PlayUpgradeAnimation(const Sprite* carSprite, int starIndex);

    // Machine parts (MapRootParts.cpp)

    /// Recomputes which part rows are grey or at their cap, and the parts tab's mark.
    void UnLockParts();
    /// The money must exceed the price. The level cap is the caller's to respect.
    void BuyOrUpgrateItemParts(int indexItemID, bool isfree);
    /// Puts a part's value on the machines: at start-up with `isinit`, after a purchase without.
    void UpdatePartsData(std::string_view partname, const CurrentPartData& curr, bool isinit);
    static void upBallsGravityScale(const std::vector<Ref<ProductsBall>>& ballist);
    void loadPartsDataStartGame();

    // Free upgrades by advert (MapRootFreeUpgrades.cpp)

    void CheckCarFreeUpgrades(const OptionData& curData);
    void CheckPartsFreeUpgrades(const OptionData& curData);
    /// By chance, and at most twice a run, offers the worth and price of ten levels on.
    void FreetoUpgradeBall(int indexItemID);
    /// Takes that offer: `type` 1 pays ten diamonds, 0 follows an advert. The level number stays.
    void FreetoUpgradeBall10Time(int indexItemID, const BigInt& SellPrice, const BigInt& CostPrice, int type);

    /// The rows on offer; -1 for none.
    int CurrentFreePartsIndex = -1, CurrentFreeCarIndex = -1;
    /// Seconds until the free-level-up panel may open again.
    int FreeLevelUpCD = 0;

    // Buff slots (MapRootBuffs.cpp)

    /// Starts or adds to a buff, then ticks the timed slots once. A special buff also needs `DispatchBuff`.
    void AddDefineBuff(std::string_view Type);
    /// Writes a slot, keeping the sum of the old and the new `Multi`.
    static void DpachBuffState(int buffindex, const BaseBuff& _Earningbuff);
    void LoopCheckBuffState();
    void LoopCheckBuffState2();
    void LoopCheckBuffState3();
    /// Takes `GameDataUtils::timeD_value` seconds off every stored countdown.
    void ReduceAllBuffTime();
    /// True unless "SpOutPut" or "Firepower" runs.
    static bool ForbiddenUpdateBuffInfo();
    void DispatchBuff();

    /// The time left of the event multiplier, the advert cash boost and the special buff.
    std::string buffDuration, timeTextBuffADS, timeTextBuffSP;
    /// The special buff's seconds left.
    float duration = 0;

    // Speed boost (MapRootSpeedBoost.cpp)

    /// (false, false) is a tap, (true, true) begins a hold and (true, false) ends it.
    void AddSpeedBtnClick(bool isLongPress, bool isPress);
    /// Puts the boost level on the machines.
    void AccelerateAction();
    void loopClickCount();
    /// Ends a spell at top speed.
    void CountTimeToColdDown();
    /// Ends the boost at once.
    void SetMotionAndPlateingState();
    void PlayProjectOutAnimator(float alpha);
    void PlayerRandomBuffAnimator(int outPutIndex);

    /// The boost level.
    float btnCount = 0;
    bool isTopSpeed = false;
    /// The speed button is held; set by the main screen.
    bool _isPress = false;
    /// A hold has ended, and the press has yet to finish its stroke.
    bool isUpPress2 = false;
    /// The outputs show their fast animation.
    bool isSppedUp = false;

    // Random events and special buffs (MapRootEvents.cpp)

    /// Schedules the first drop of the prop.
    void RandomInFirst();
    /// Starts the time for which a dropped prop stays.
    void RandomOutSomeTime();
    /// Parks the prop and schedules its next drop.
    void RandomComeAgain();
    void LoopRandomEventSPApper();
    /// Lets the running special buff take the machines over.
    void ActualizeRandomSPBuff();
    /// Gives them back; called before the slot is cleared.
    void RecoverRandomSPBuff();

    /// Timed offers of a special buff that have fallen due.
    int appearTime = 0;
    /// The special buff's popup is open; set by the screens.
    bool isInAwardRandomBuffPanel = false;

    // Level (MapRootLevel.cpp)

    /// One level up: paid with experience, if there is enough, or free after an advert.
    void OnlevelUpState(bool isSpecialADS);
    /// As `OnlevelUpState(false)`, without ending the tutorial.
    static void OnlevelUpStateOffline();
    /// Sets the requirement that follows the current level's.
    static void CaculateLevelUP();
    void LoopLevelUpCD();
    void LoopJugdeHasADS();

    /// The advert level-up is on offer; set by the main screen.
    bool enoughExp = false;

    // Cool-downs, gift offer and truck (MapRootRewards.cpp)

    void LoopFastCashCD();
    void LoopFreeDiamondCD();
    void LoopShopGiftTime();
    void LoopMoreDmCD();
    void LoopFreeLevelUpCD();
    void LoopGameGiftTime();
    static void GiftAnalyticsRecord(std::string_view Str);
    /// Orders one more load, and sends the truck off if it was empty.
    void BeginTransportTruckAward();
    void LoopTruckPanel();

    /// The time left of the fast-cash, free-diamond and shop-gift cool-downs.
    std::string timeText, FreeDiamondCDStr, shopGiftTimeStr;
    /// Seconds until doubling a diamond reward may be offered again.
    int MoreDmCD = 0;
    /// The time until midnight, and the same as a fraction of the day.
    std::string gameGiftTime;
    float gameGiftTimeValue = 0;
    std::string truckDuration;
    /// The truck has arrived with a load; cleared by the truck panel.
    bool isGainTruck = false;

    // Achievements (MapRootAchievements.cpp)

    void LoopCheckAchievementState();
    /// Recomputes which rows can be claimed, and `_totalAchGemMatch`.
    void CheckAchievementState();
    void caculateTotalAchievement(const WorldAchievementsData& _WorldData, const CurrentAchievementData& _currentData);
    /// Claims one level of a ladder for `Money` diamonds.
    void AddDiamond(int Money, std::string_view ItemStrID);
    /// Claims one level of every ladder that has one to claim, for twice the diamonds.
    void SendGemWhenADSSuccess();

    /// The diamonds that could be claimed at the last check.
    int _totalAchGemMatch = 0;

private:
    /// The arc per step of the saws at top speed.
    static constexpr float topSawSpeed = 0.1f;
    /// The seconds with which `FreeLevelUpCD` starts.
    static constexpr int freeLevelUpPause = 30;

    Routine startSequence();
    /// Runs one of the map's operations later, in place of whatever waits under a key that is not empty.
    void schedule(void (MapRoot::*operation)(), float seconds, std::string_view key = {});

    /// Takes one level's factors into a kind's worth and price.
    static void growOneLevel(CurrentBallData& kind, int index);
    /// Tells analytics and the Android side, and shows the new output.
    void announceUnlock(int index);
    void awardStar(CurrentBallData& kind, int star);
    /// Brings a kind's row, and its products on the line, up to date with its record.
    void publishVehicle(int index);
    void cancelBoostTimers();
    /// Ends the spell at top speed, if one runs, and counts its seconds as boost time, also when it is cut short.
    void endTopSpeed();
    void setGlow(float alpha);
    void showTopSpeed(bool on);
    /// The press's speed with the boost at its top.
    static float fullPressSpeed();
    void setSawSpeed(float speed);
    void grantAchievementDiamonds(int diamonds);

    FactoryFlowState _mfactoryFlowState = FactoryFlowState::NormalFlow;
    FactoryFlowState _mfactoryFlowStateUp = FactoryFlowState::NormalFlow;
    int _garbgeDir = -1;
    Ref<scrapline::MotionClip> _motionClip;
    Ref<scrapline::BallsCollector> _ballsCollector;
    Ref<scrapline::DPlateing> _dPlateing;
    Ref<ProjectOutPosList> _projectOutPosList;
    Ref<PoolManager> _poolManager;
    Ref<WarningLines> _warningLines;
    Ref<DropCameraScroll> _DropCtrl;
    LogicScheduler* _mScheduler = nullptr;
    CEventObj UpgradeExclamationEventObj, VehicleExclamationEventObj, AchievemrntEventObj, animationEvent;
    std::string strTexGroup;
    /// The press's speed while the tutorial holds it still.
    float tempSpeed = 0;
    int _freetoUpgradeCount = 0;
    /// When top speed was reached, in seconds since 1970.
    std::int64_t topSpeedTime = 0;
    /// The boost is held and does not fall.
    bool isPress1 = false;
    /// Seconds counted toward the next timed offer of a special buff.
    float _currentEventSPApper = 0;
};

} // namespace scrapline
