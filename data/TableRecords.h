#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The rows of the tables under resources/Configs. Nothing changes them after loading.

namespace scrapline {

/// By text key; it can be searched with a `std::string_view`.
template <class T>
using TextMap = std::map<std::string, T, std::less<>>;

/// A row of the vehicle table or of the parts table.
struct WorldBallData {
    /// Mantissas and growth factors, times 1000.
    float CostBase = 0, CostFactor = 0, WorthBase = 0, WorthFactor = 0;
    /// The powers of 1000 of the starting cost and of the starting worth.
    int index0 = 0, index1 = 0;

    // Parts only.
    std::string Name;
    /// The value applied to the machine: its ends and its step.
    float DataMin = 0, DataMax = 0, Inter = 0;
    int LvMax = 0;
    /// The value shown: its start and its step.
    float TextData = 0, TextInter = 0;
    std::string UnitStr;
};

/// The ladder of one achievement kind, by level. It has at least one.
struct WorldAchievementsData {
    std::vector<int> ReworldNum;
    /// Decimal texts.
    std::vector<std::string> TargetNum;
};

/// The tuning of the speed boost.
struct accelerate {
    /// Taps that reach the full boost.
    int _MaxClick = 0;
    float _PressLimitMultiple = 0, _CrushLimitMultiple = 0;
    /// Seconds between two decay steps, and seconds for which the full boost is held.
    float _ReduceTime = 0, _MaxKeepTime = 0;
};

/// The texts of the current language, by text ID.
struct LanguageInfor {
    TextMap<std::string> VehicleInfor, Upgrades, Boosts, Shop, Settings, Achievements, UnitStr;
};

/// Kinds with their weights, in the order in which a draw goes through them.
using EventWeights = std::vector<std::pair<std::string, float>>;

/// The settings of the random events. Times are seconds.
struct RandomContent {
    float StartTime = 0, InterValTime = 0, FadeTime = 0;
    /// The price of the paid choice.
    float GemCount = 0;
    float MultiTime_4 = 0, MultiTime_8 = 0;
    float FreeMoneyTime = 0, FreeMoneyMulti = 0, FreeMoneyMulti1 = 0;
    EventWeights AllWeight;
};

/// The settings of the special events. Times are seconds.
struct RandomContentSp {
    /// The next offer comes after `StartTime` + `StartTimeMult` x the offers so far.
    float StartTime = 0, StartTimeMult = 0, InterValTime = 0;
    float SpOutPutTime = 0, LubricantTime = 0, FirepowerTime = 0, RareMetalsTime = 0;
    /// The time between two cars while "SpOutPut" runs.
    float SpOutPutData = 0;
    EventWeights AllWeight;
};

/// The text keys of one event kind. A special event has no `Button2`.
struct RandomContentText {
    std::string StrID, Lebel, LebelText, Button1, Button2;
};

/// An analytics key: the name that the game uses and the event name that is sent.
struct StatisticsData {
    std::string KeyName, KeyValue, keyType;
};

/// A step of the advert cash boost.
struct DashboardData {
    float Multiple = 0;
    /// The seconds that the step adds.
    int Duration = 0;
};

struct GiftsItemsData {
    int GemNumb = 0, FastCash = 0, Boost = 0;
    std::string ShowPrices, Prices;
};

struct GiftsData {
    int unlock = 0;
    std::vector<GiftsItemsData> items;
};

struct TruckAwardBaseData {
    int count = 0, duration = 0;
};

struct TruckAwardData {
    int UnLockCount = 0, duration = 0;
    /// Row k belongs to load k + 1.
    std::vector<TruckAwardBaseData> truckItems;
};

} // namespace scrapline
