#pragma once

#include "data/EnumUtils.h"
#include "data/StateRecords.h"
#include "data/TableRecords.h"
#include "engine/core/Json.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

/// Every table and the whole state of the player. `DBManager` fills and saves it; everyone else reads and writes it
/// directly. It raises no events. Money and experience count thousandths of the unit on the screen.
///
/// A new field also goes into the list in GameDataUtils.cpp that puts it back when a run ends.
class GameDataUtils {
public:
    // Tables

    static inline std::vector<WorldBallData> _worldBallDatas, _worldPartsDatas;
    static inline TextMap<WorldAchievementsData> _worldAchievementsDatas;
    /// Entry i is the suffix of 1000 to the power i whole units.
    static inline std::vector<std::string> companyUnitLst;
    static inline RandomContent _randomContent;
    static inline RandomContentSp _randomContentSP;
    static inline std::vector<RandomContentText> _randomContentText, _randomContentTextSP;
    static inline std::vector<OptionData> _SettingsOptionData, _ShopOptionData, _BoostOptionData;
    static inline accelerate _accelerate;
    static inline LanguageInfor _languageInfor;
    static inline std::vector<DashboardData> _dashboardData;
    static inline TextMap<StatisticsData> statisticsDatas;
    static inline GiftsData mineGiftData;
    /// The player level that unlocks each vehicle.
    static inline std::vector<int> levelModelists;
    static inline TruckAwardData _truckAwardData;
    /// The diamonds of each check-in day but the last.
    static inline std::vector<int> DailyCheckInData;

    // Constants

    /// The levels at which a vehicle takes its second, third and fourth look.
    static constexpr std::array<int, 3> _LevelPromis{50, 100, 200};
    /// The vehicle levels that earn a kind its three stars: those of its looks, but the first vehicle's first at 10.
    static std::array<int, 3> starLevels(int kind);
    static constexpr int intshift = 1000, intshift2 = 1000000;
    static constexpr int checkInDays = 7;
    /// The app's store page, a build setting.
    static const std::string_view _EvaluateUrl;

    // Vehicles and parts

    static inline std::vector<CurrentBallData> _currentBallDatas;
    /// With the three hidden rows.
    static inline std::vector<CurrentPartData> _currentPartDatas;
    static inline std::vector<OptionData> _ballOptionData;
    /// Without the three hidden rows.
    static inline std::vector<OptionData> _PartsOptionData;
    /// The last three rows of the parts table, which no list shows.
    static inline OptionData lvdaiUp, teenthClipPosData, NormalBallColliderData;
    /// The vehicle rows as they were at the start.
    static inline Json LevelArray;

    // What the parts make of the machines

    /// Seconds between two cars at every owned output.
    static inline float LoopCreateBallTime = 4;
    /// The collider radius of a piece after the press.
    static inline float normalBallRadio = 0;
    static inline float GravityFoce = 1;

    // The player record

    static inline BigInt _currentMoney;
    /// What waits on the main screen's collect button.
    static inline BigInt _collectMoney;
    /// The experience within this level, and the amount that completes it.
    static inline BigInt _currentExp, _currentLevelMaxExp;
    /// The power of ten by which the level bar divides both.
    static inline int unitlength = 0;
    static float _currentDiamond() { return _Diamond; }
    /// Keeps seven significant digits. The caller dispatches "UpGentext".
    static void _currentDiamond(float count);
    static int _currentLevel() { return _levelC; }
    static void _currentLevel(int level) { _levelC = level; }
    static int _totalStarCount() { return _StarCount; }
    static void _totalStarCount(int count) { _StarCount = count; }

    /// Cool-downs in seconds; over at 0 or below.
    static inline std::int64_t shopGiftColdTime = 0, FastCashCD = 0, levelUpCD = 0, FreeDiamondCD = 0;
    /// The position of the current offer in `mineGiftData.items`.
    static inline int giftID = 0;
    /// The offer is sold out; its daily rotation has stopped.
    static inline bool hasGoneGift = false, noBuyGift = false;
    /// The day on which the offer last changed.
    static inline std::string giftDateTime;
    /// The last claimed and the last unlocked check-in day; they differ while a reward waits.
    static inline int DailyCheckInIndex = 0, DailyCheckDay = 0;
    /// Special buffs claimed so far.
    static inline int randomFreetime = 0;
    /// The rating prompt has been answered.
    static inline bool isHasGuidedScore = false;
    /// How often the rating prompt was closed, and how many full speed boosts ran out while it was unanswered.
    static inline int isGuidedScoreClose = 0, CountTimeToColdDownTime = 0;
    /// The tutorial runs. Nothing is saved while it does.
    static inline bool IsinGuidance = false;
    /// The first use is still ahead.
    static inline bool FirstUseBuff = false, FirstUseEvent = false, FirstUseTruck = false, FirstUseDash = false;
    /// Vibration is on.
    static inline bool ShockActive = false;
    /// Special buffs left that need no advert.
    static inline int subscribedCount = 0;
    static inline bool isCanRewardDayDiamond_VIP = false;
    static inline std::string currentDayStr;

    // What the daily missions count
    static inline BigInt TimeInApp;
    static inline int WachADSNum = 0;
    static inline float UpgradesCount = 0, TapSpeedUpCount = 0, TapCarCount = 0;

    // What the other missions and the achievements count
    static inline float TruckCollectCount = 0;
    /// In days.
    static inline float TotalSkipSecond = 0;
    static inline BigInt CurshedNum;
    /// Raised through `addLifeTimeCash`.
    static inline BigInt LifeTimeCash;
    static inline AchievementBuriedPoint _achievementBuriedPoint;

    // Other saved state

    static inline std::array<BaseBuff, BuffSlot::Count> _AllBuffsList;
    /// The missions in table order.
    static inline std::vector<scrapline::MissionData> MissionData;
    /// One of each for every achievement kind, in the same order.
    static inline std::vector<CurrentAchievementData> _currentAchievementsDatas;
    static inline std::vector<AchievementOptionData> _achievementsData;
    /// By shop row kind: its first use is still ahead.
    static inline TextMap<bool> shopPurchaseState;

    // State of this run, not saved

    static inline std::string CurrentLanguage = "EN";
    static inline bool isFirstShowBanner = false;
    /// The random events have been started.
    static inline bool isMonryCome = false;
    /// Seconds away, as last measured.
    static inline std::int64_t timeD_value = 0;
    /// What the gather panel offers and the player has yet to take. A save counts it as taken.
    static inline BigInt waitingMoney;
    /// It is the collect button's pile, which gives no experience.
    static inline bool waitingMoneyIsPile = false;
    /// A shop row has been pressed in this run.
    static inline bool isShowStop = false;
    /// The rating prompt is open.
    static inline bool isShowGuidedScore = false;
    /// The shop gift's variant has been drawn; it is the advert variant.
    static inline bool isRequiredGift = false, isVideo = false;

    // Counting

    /// Adds earned money to `LifeTimeCash` and to the achievement's counter. Money and experience are the caller's.
    static void addLifeTimeCash(const BigInt& amount);
    /// Moves `waitingMoney` to the money, the lifetime cash and, unless it is the pile, the experience. Returns it.
    static BigInt takeWaitingMoney();
    /// The experience that completes a level from 2 on, given what completed the one before.
    static BigInt levelRequirement(int level, const BigInt& previous);

    // Big numbers

    /// `num` x 1000 to the power `unitNum`.
    static BigInt getBigInteger(int num, int unitNum);
    /// The product with a factor given in thousandths, cut toward zero.
    static BigInt MultiplyBigInteger(const BigInt& _integer0, const BigInt& _integer1);
    /// The product with a factor given in millionths.
    static BigInt MultiplyBigInteger2(const BigInt& _integer0, const BigInt& _integer1);
    /// The number of digits beyond the first eight.
    static int getBigIntegerIndex(const BigInt& bigNum);
    /// `bigNum` / 10 to the power `unit`.
    static std::int64_t getIntByUnit(const BigInt& bigNum, int unit);
    /// 0 for a text that is not decimal.
    static BigInt GetBigIntegerInString(std::string_view strInt);

    // Texts

    /// Thousandths as a short amount: "1.2K".
    static std::string getUnitOnePointString(const BigInt& bigNum, int decimalPlace);
    /// Thousandths as at most `needUnitNum` groups of digits: "123,456K".
    static std::string getUnitSpaceString(const BigInt& bigNum, int needUnitNum);
    /// Whole units as their leading group: "1M".
    static std::string getUnitString(const BigInt& bigNum);
    /// The text of a key in the current language; the key itself, with an error in the log, when there is none.
    static std::string GetUnitLanguageStr(std::string_view key);

private:
    friend struct GameDataReset;

    static inline float _Diamond = 0;
    static inline int _levelC = 0, _StarCount = 0;
};

} // namespace scrapline
