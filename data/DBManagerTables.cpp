/*
 * Turns the tables under Configs into the lists and structs of GameDataUtils that the rest of the
 * game data is built from. Each loader opens one table, converts its cells through TableValue and
 * stores the rows in table order. That order matters, because vehicles, parts and levels are later
 * looked up by position. These loaders have to run before the saved rows and progress are read,
 * since defaults and limits come from here. Lists filled with push_back are not cleared first, so
 * running such a loader twice would double its rows.
 */
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/TableSizes.h"
#include "data/TableValue.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

namespace scrapline {

namespace {

using Data = GameDataUtils;

constexpr int secondsPerMinute = 60;

// The power counts factors of a thousand: 2 stands for a million. A cell outside 0 to 100 is noted
// by expect and taken as 0, so a slip in the table cannot ask for a number with a vast count of
// digits.
int powerOfThousand(const TableValue& value) {
    constexpr int largest = 100;
    const int power = value.textInteger();
    return value.expect(power >= 0 && power <= largest, "from 0 to 100") ? power : 0;
}

// The ID becomes `_mStrID`, by which the shop's purchase state is keyed and saved, so changing a
// shop ID in the table separates that row from its saved state.
std::vector<OptionData> optionRows(const TableValue& list) {
    std::vector<OptionData> rows;
    for (const TableValue& row : list.rows())
        rows.push_back({._mlebel = row["Lebel"].text(),
                        ._mScnedLabel = row["LabelScend"].text(),
                        ._mButtonText = row["ButtonText"].text(),
                        ._mStrID = row["ID"].name()});
    return rows;
}

// The weights come out in the order of `kinds`, not that of the table. Without a Weights section
// the list is empty.
EventWeights eventWeights(const TableValue& table, std::initializer_list<std::string_view> kinds) {
    EventWeights weights;
    if (const TableValue section = table["Weights"]; section.present())
        for (const std::string_view kind : kinds)
            weights.emplace_back(kind, section[kind].number());
    return weights;
}

// Where there is one button, Button2 is not looked up at all and stays empty, so such a table need
// not have that column. Without an EN_Text section the list is empty.
std::vector<RandomContentText> eventTexts(const TableValue& table, bool twoButtons) {
    std::vector<RandomContentText> texts;
    if (const TableValue section = table["EN_Text"]; section.present())
        for (const TableValue& row : section.rows())
            texts.push_back({.StrID = row["ID"].name(),
                             .Lebel = row["Lebel"].text(),
                             .LebelText = row["LebelText"].text(),
                             .Button1 = row["Button1"].text(),
                             .Button2 = twoButtons ? row["Button2"].text() : ""});
    return texts;
}

} // namespace

// Units are appended in row order, so a unit's position in the table is its index in the list.
void DBManager::LoadBigIntIndex() {
    for (const TableValue& row : arrayTable("Configs/BigIntergaeIndex").rows(1))
        Data::companyUnitLst.push_back(row["company"].text());
}

// Row i describes the vehicle whose `_indexID` is i. index0 is the power for the cost and index1
// that for the worth; firstCost and firstWorth rely on this pairing.
void DBManager::LoadBallData() {
    for (const TableValue& row : arrayTable("Configs/WorldBallData").rows(vehicleCount))
        Data::_worldBallDatas.push_back({.CostBase = row["CostBase"].textThousandths(),
                                         .CostFactor = row["CostFactor"].textThousandths(),
                                         .WorthBase = row["WorthBase"].textThousandths(),
                                         .WorthFactor = row["WorthFactor"].textThousandths(),
                                         .index0 = powerOfThousand(row["Index0"]),
                                         .index1 = powerOfThousand(row["Index1"])});
}

// Parts have a single power, for the cost, and no worth. The order of the rows is fixed by the
// saves and by LoadPartsUserdData, which takes the last three out as separate fields, so a new
// part cannot simply be added at the end.
void DBManager::LoadPartsData() {
    for (const TableValue& row : arrayTable("Configs/WorldPartsData").rows(partCount))
        Data::_worldPartsDatas.push_back({.CostBase = row["CostBase"].textThousandths(),
                                          .CostFactor = row["CostFactor"].textThousandths(),
                                          .index0 = powerOfThousand(row["Index"]),
                                          .Name = row["Name"].name(),
                                          .DataMin = row["DataMin"].textNumber(),
                                          .DataMax = row["DataMax"].textNumber(),
                                          .Inter = row["Inter"].textNumber(),
                                          .LvMax = row["LvMax"].textInteger(),
                                          .TextData = row["TextData"].textNumber(),
                                          .TextInter = row["TextInter"].textNumber(),
                                          .UnitStr = row["Unit"].text()});
}

void DBManager::LoadOtherUIOptions() {
    const TableValue table = objectTable("Configs/OtherItem");
    // These sections are checked before anything is stored, so a table that lacks one of them
    // leaves the data as it was and not half filled.
    for (const std::string_view section : {"Shop", "Setting", "Boost", "Dashboard", "TruckAward"})
        if (!table[section].expect(table[section].present(), "there"))
            return Log::error("------------------------ 数据表出错 --------------------------");

    const TableValue boost = table["accelerate"];
    Data::_accelerate = {._MaxClick = boost["MaxClick"].textInteger(),
                         ._PressLimitMultiple = boost["PressLimitMultiple"].textNumber(),
                         ._CrushLimitMultiple = boost["CrushLimitMultiple"].textNumber(),
                         ._ReduceTime = boost["ReduceTime"].textNumber(),
                         ._MaxKeepTime = boost["MaxKeepTime"].textNumber()};
    // These three lists are assigned whole, while the loops below append to theirs.
    Data::_SettingsOptionData = optionRows(table["Setting"]);
    Data::_ShopOptionData = optionRows(table["Shop"]);
    Data::_BoostOptionData = optionRows(table["Boost"]);
    // The table gives minutes and the game data holds seconds, so a Duration of 5 is stored as
    // 300. The truck's duration below is stored as it stands. The number of steps also limits the
    // advert buff's saved level in visitBuff.
    for (const TableValue& row : table["Dashboard"].rows(TableSizes::dashboardSteps))
        Data::_dashboardData.push_back({row["Multiple"].number(), row["Duration"].integer() * secondsPerMinute});
    // Indexed by vehicle: levelOfVehicles looks up the level a vehicle needed by its `_indexID`,
    // so these rows must follow the order of the vehicle table. The key has to match the spelling
    // in the table.
    for (const TableValue& row : table["levelMode"].rows(vehicleCount))
        Data::levelModelists.push_back(row["unlovklV"].integer());
    for (const TableValue& row : table["TruckAward"].rows(TableSizes::truckLoads))
        Data::_truckAwardData.truckItems.push_back({row["count"].integer(), row["duration"].integer()});
    // emplace keeps a text that is already there. loadAchievementsData copies these units into its
    // display rows, so it has to come later.
    for (const std::string_view kind : achievementKinds)
        AchievementsUnitStr.emplace(kind, table["AchievementsUnit"][kind].text());
}

void DBManager::LoadRandomEvent() {
    const TableValue table = objectTable("Configs/RandomEvent");
    // Without a Content section the struct keeps the values it had; the weights and texts below
    // are still read.
    if (const TableValue content = table["Content"]; content.present())
        Data::_randomContent = {.StartTime = content["StartTime"].number(),
                                .InterValTime = content["InterValTime"].number(),
                                .FadeTime = content["FadeTime"].number(),
                                .GemCount = content["GemCount"].number(),
                                .MultiTime_4 = content["4MultiTime"].number(),
                                .MultiTime_8 = content["8MultiTime"].number(),
                                .FreeMoneyTime = content["FreeMoneyTime"].number(),
                                .FreeMoneyMulti = content["FreeMoneyMulti"].number(),
                                .FreeMoneyMulti1 = content["FreeMoneyMulti1"].number()};
    // Has to follow the assignment above, which replaces the whole struct and would empty weights
    // set before it.
    Data::_randomContent.AllWeight = eventWeights(table, {"FreeGem", "4Multi", "8Multi", "FreeMoney"});
    Data::_randomContentText = eventTexts(table, true);
}

// Works like LoadRandomEvent on the second set of events, whose texts have one button. Only the
// two kinds listed get a weight, although the content holds times for others too.
void DBManager::LoadRandomEventSp() {
    const TableValue table = objectTable("Configs/RandomEventSp");
    if (const TableValue content = table["Content"]; content.present())
        Data::_randomContentSP = {.StartTime = content["StartTime"].number(),
                                  .StartTimeMult = content["StartTimeMult"].number(),
                                  .InterValTime = content["InterValTime"].number(),
                                  .SpOutPutTime = content["SpOutPutTime"].number(),
                                  .LubricantTime = content["LubricantTime"].number(),
                                  .FirepowerTime = content["FirepowerTime"].number(),
                                  .RareMetalsTime = content["RareMetalsTime"].number(),
                                  .SpOutPutData = content["SpOutPutData"].number()};
    // Set after the content for the same reason as in LoadRandomEvent: assigning the struct clears
    // its weights.
    Data::_randomContentSP.AllWeight = eventWeights(table, {"Firepower", "RareMetals"});
    Data::_randomContentTextSP = eventTexts(table, false);
}

void DBManager::loadStatisticsData() {
    for (const TableValue& row : arrayTable("Configs/StatisticsData").rows()) {
        const StatisticsData key{row["KeyName"].name(), row["KeyValue"].text(), row["Type"].text()};
        // emplace does not replace, so of two rows with the same KeyName the first one stays and
        // the second is only logged.
        if (!Data::statisticsDatas.emplace(key.KeyName, key).second)
            Log::error(fmt::format(
                "----------------------- 埋点数据错误 存在同名KeyName   {} -------------------------", key.KeyName));
    }
}

// The player's saved giftID is limited to giftOffers - 1, the last position in this list when it
// has giftOffers rows. Reordering the offers would make a saved number mean another one.
void DBManager::loadGiftsData() {
    const TableValue table = objectTable("Configs/GiftListData");
    Data::mineGiftData.unlock = table["unlock"].integer();
    for (const TableValue& row : table["gifts"].rows(TableSizes::giftOffers))
        Data::mineGiftData.items.push_back({.GemNumb = row["GemNumb"].integer(),
                                            .FastCash = row["FastCash"].integer(),
                                            .Boost = row["Boost"].integer(),
                                            .ShowPrices = row["ShowPrices"].text(),
                                            .Prices = row["Prices"].text()});
}

// Asks for one row fewer than there are check-in days: a round of 7 days would need 6 rewards
// here. Code that looks up a reward by day must not expect an entry for the last one.
void DBManager::LoadDailyCheckInData() {
    for (const TableValue& row : arrayTable("Configs/DailyCheckInData").rows(Data::checkInDays - 1))
        Data::DailyCheckInData.push_back(row["Reward"].integer());
}

} // namespace scrapline
