/*
 * Checks how the data tables are read and how amounts turn into text. The table tests alter a
 * table's JSON text, start an engine on it and compare the static data in GameDataUtils, the log
 * and the stored preferences with what the edit should cause. The amount tests set the unit names
 * by hand and call the formatting functions directly, with most amounts given in thousandths.
 */
#include "data/GameDataUtils.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"
#include "tests/support/ServicesTest.h"

#include <filesystem>

namespace scrapline {
namespace {

using Data = GameDataUtils;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;

// Edits take effect at the next launch(), so a test makes all its edits first and launches
// afterwards.
class Tables : public ServicesTest {
protected:
    /// The next engine sees the table with the first `from` in its compact text replaced.
    void edit(const std::string& table, const std::string& from, const std::string& to) {
        // The search runs on the dumped text, not on the file as written, so `from` has to be
        // spelled in compact form, without spaces after colons or commas.
        std::string text = Resources::json("Configs/" + table)->dump();
        const std::size_t place = text.find(from);
        // An edit that no longer matches its table fails here instead of letting the test run on
        // unaltered data.
        ASSERT_NE(place, std::string::npos) << from;
        writeResource("Configs/" + table + ".json", text.replace(place, from.size(), to));
        crash();
    }
};

TEST_F(Tables, NumbersAreScaledAsTheGameUsesThem) {
    // Replacing the first bracket puts the new row in front, at index 0. CostBase 1.5 with Index0
    // 2 is 1.5 times 1000 squared, or 1500000, and in thousandths 1500000000. WorthBase 0.25 with
    // Index1 1 is 250, stored as 250000.
    edit(
        "WorldBallData", "[",
        R"([{"CostBase":"1.5","Index0":"2","CostFactor":"1.07","WorthBase":"0.25","Index1":"1","WorthFactor":"1.04"},)");
    // The cash target is multiplied by 1000 and is too large for 64 bits, while the Stars target
    // stays a plain count of 5.
    edit(
        "MissionData", "[",
        R"([{"Type":"LifeTimeCash","Level":1,"Target":"250000000000000000000","Reward":7},{"Type":"Stars","Level":2,"Target":"5"},)");
    edit("OtherItem", R"("Dashboard":[)", R"("Dashboard":[{"Multiple":2.5,"Duration":30},)");
    // The new member takes the name and the old value moves to "Unused", which keeps the text
    // valid JSON. The same trick serves in the fault list below.
    edit("RandomEventSp", R"("Weights":)", R"("Weights":{"RareMetals":1,"Firepower":3},"Unused":)");
    edit("RandomEvent", R"("Content":)", R"("Unused":)");
    launch();

    EXPECT_EQ(Data::_worldBallDatas[0].CostFactor, 1070);
    EXPECT_EQ(Data::_currentBallDatas[0].CostBase, 1500000000);
    EXPECT_EQ(Data::_currentBallDatas[0].WorthBase, 250000);
    EXPECT_EQ(Data::MissionData[0].ID, 0);
    EXPECT_EQ(Data::MissionData[0].Target.toString(), "250000000000000000000000");
    EXPECT_EQ(Data::MissionData[1].Target, 5);
    // The table gives 30 and the game holds 30 times 60.
    EXPECT_EQ(Data::_dashboardData[0].Duration, 1800);
    // The file names RareMetals first, yet the weights are expected in the order of their names.
    EXPECT_THAT(Data::_randomContentSP.AllWeight, ElementsAre(Pair("Firepower", 3), Pair("RareMetals", 1)));
    EXPECT_EQ(Data::_randomContent.StartTime, 0) << "that section is optional";
}

TEST_F(Tables, AMalformedOneEndsTheStartNamingFileAndMemberAndStoresNothing) {
    // A row gives the table, the edit and the text that the error must contain. Some edits only
    // prefix a value: "99999 before an Index0 of 2 makes it 999992. Dropping the first brace of
    // RandomEventSp leaves no JSON at all, so that message can name no member.
    const struct {
        const char *table, *from, *to, *member;
    } faults[] = {
        {"Language", R"("unti":)", R"("unit":)", "unti"},
        {"BigIntergaeIndex", R"("company":"K")", R"("company":1)", "[1].company"},
        {"WorldBallData", R"("CostBase":")", R"("CostBase":"1,)", "[0].CostBase"},
        {"WorldBallData", R"("Index0":")", R"("Index0":"99999)", "[0].Index0"},
        {"WorldPartsData", R"("LvMax")", R"("Cap")", "[0].LvMax"},
        {"OtherItem", R"("TruckAward")", R"("Truck")", "TruckAward"},
        {"OtherItem", R"("levelMode":)", R"("levelMode":[],"Unused":)", "levelMode"},
        {"RandomEvent", R"("StartTime":)", R"("StartTime":"soon","Unused":)", "Content.StartTime"},
        {"RandomEventSp", "{", "", "missing or malformed"},
        {"StatisticsData", "[", "[3,", "[0]"},
        {"GiftListData", R"("gifts":[)", R"("gifts":[{}],"Unused":[)", "gifts"},
        {"DailyCheckInData", R"("Reward":)", R"("Reward":0.5,"Unused":)", "[0].Reward"},
        {"MissionData", R"("Type":")", R"("Type":"No)", "[0].Type"},
        {"AchievementTarget", R"("BoostTime")", R"("Boost")", "BoostTime"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.table);
        edit(fault.table, fault.from, fault.to);
        launch();
        frames();
        engine->quit();
        EXPECT_EQ(Device::exitCode(), 1);
        EXPECT_THAT(log.takeProblems(), Contains(AllOf(HasSubstr(fault.table), HasSubstr(fault.member))));
        // Removes the edited table, so that the next fault is the only one its engine meets.
        std::filesystem::remove_all(folder.path() + "/resources");
        crash();
        // These keys being absent shows that the failed start ended before it wrote a language, a
        // level or a player.
        for (const char* key : {"birthDay", "mLanguage", "LevelData", "UserData"})
            EXPECT_FALSE(Prefs::has(key)) << key;
    }
}

// A repeated name keeps its first row and is reported once. A known ID without a translation gives
// an empty text and no report, while an unknown ID gives the ID itself and a report.
TEST_F(Tables, OfTwoRowsWithOneNameTheFirstHolds) {
    edit("Language", R"("unti":[)",
         R"("unti":[{"ID":"Twice","EN":"first"},{"ID":"Twice","EN":"second"},{"ID":"Untranslated"},)");
    edit("StatisticsData", "[", R"([{"KeyName":"Twice","KeyValue":"first"},{"KeyName":"Twice","KeyValue":"second"},)");
    launch();
    EXPECT_EQ(Data::GetUnitLanguageStr("Twice"), "first");
    EXPECT_EQ(Data::statisticsDatas["Twice"].KeyValue, "first");
    EXPECT_EQ(Data::GetUnitLanguageStr("Untranslated"), "");
    EXPECT_EQ(Data::GetUnitLanguageStr("Unknown"), "Unknown");
    EXPECT_THAT(log.takeProblems(),
                ElementsAre("数据表存在相同ID ------- Twice",
                            "----------------------- 埋点数据错误 存在同名KeyName   Twice -------------------------",
                            "key 没有找到  ------------------------- Unknown"));
}

// A stored language that the game knows wins over the device, as FR does on a ja_JP device. An
// unknown one gives way to the locale, so Klingon on ru_RU becomes RU. A locale without a language
// of its own, such as pt_BR, ends as EN.
TEST_F(Tables, TheLanguageIsTheStoredOneOrElseTheDevices) {
    const struct {
        const char *stored, *locale, *chosen;
    } cases[] = {{"", "pt_BR", "EN"},
                 {"", "zh_TW", "CN"},
                 {"", "nl_BE", "NED"},
                 {"FR", "ja_JP", "FR"},
                 {"Klingon", "ru_RU", "RU"}};
    for (const auto& [stored, locale, chosen] : cases) {
        device.locale = locale;
        crash();
        Prefs::setString("mLanguage", stored);
        launch();
        EXPECT_EQ(Prefs::getString("mLanguage"), chosen);
        // Compares the loaded name with the chosen language's column in the raw table, so that a
        // right code with wrong texts would still fail.
        EXPECT_EQ(Data::_languageInfor.VehicleInfor["Car1"],
                  (*Resources::json("Configs/Language"))["Vehicle"][0].getString(chosen));
    }

    // A language picked during guidance has to outlast a relaunch.
    services()._dBManager->ChooseLanguageFirst(SystemLanguage::German);
    services()._dBManager->LoadlanguageInfor();
    ASSERT_TRUE(Data::IsinGuidance);
    relaunch();
    EXPECT_EQ(Data::CurrentLanguage, "DE");
}

class Amounts : public EngineTest {
protected:
    // The position in the list is the power of 1000: K stands for 1000 and T for 1000 to the
    // fourth.
    Amounts() { Data::companyUnitLst = {"", "K", "M", "B", "T"}; }
};

TEST_F(Amounts, ShortTexts) {
    // Digits are cut, not rounded: 999999 thousandths read 999.99. Behind a unit, decimals that
    // begin with zero are dropped, so 100050000, which is 100.05K, reads 100K. Without a unit they
    // stay, as in 0.05 for 50.
    const struct {
        std::int64_t thousandths;
        int decimals;
        const char* text;
    } cases[] = {{0, 2, "0"},
                 {5, 2, "0.00"},
                 {50, 2, "0.05"},
                 {500, 1, "0.5"},
                 {999, 0, "0"},
                 {1000, 1, "1.0"},
                 {1234, 1, "1.2"},
                 {123456, 0, "123"},
                 {999999, 2, "999.99"},
                 {1000000, 1, "1K"},
                 {1034567, 1, "1K"},
                 {1234567, 0, "1K"},
                 {100050000, 2, "100K"},
                 {123456789, 2, "123.45K"},
                 {1234567890, 1, "1.2M"},
                 {12345678901234, 1, "12.3B"},
                 {-1234567, 1, "-1.2K"}};
    for (const auto& [thousandths, decimals, text] : cases)
        EXPECT_EQ(Data::getUnitOnePointString(thousandths, decimals), text) << thousandths;
    // Unlike the function above, getUnitString takes whole units, so 1234567 is 1M and not 1K.
    EXPECT_EQ(Data::getUnitString(1234567), "1M");
    EXPECT_EQ(Data::getUnitString(999), "999");

    // Both amounts are reported as out of range and come back as their plain digits, without a
    // division by 1000 or a unit.
    EXPECT_EQ(Data::getUnitOnePointString(BigInt::pow(10, 14), 1), "100000000000000");
    EXPECT_EQ(Data::getUnitString(BigInt::pow(10, 15)), "1000000000000000");
    EXPECT_THAT(log.takeProblems(), AllOf(SizeIs(2), testing::Each(HasSubstr("out range max unit"))));
}

// From a million whole units on, the middle rows switch to K: 1000000000 thousandths are 1000000
// and read 1,000K, where 999999999 still reads 999,999. The largest row has no unit and is written
// out in full.
TEST_F(Amounts, GroupedTexts) {
    for (const auto& [thousandths, text] : {std::pair{"999", "0"},
                                            {"999999", "999"},
                                            {"1234567", "1,234"},
                                            {"999999999", "999,999"},
                                            {"1000000000", "1,000K"},
                                            {"123456789012", "123,456K"},
                                            {"1000000000000000000000", "1,000,000,000,000,000,000"}})
        EXPECT_EQ(Data::getUnitSpaceString(*BigInt::parse(thousandths), 2), text);
}

// The product of 1.999 and 1.5 is 2.9985 and is cut to 2998 thousandths. Twenty nines are reduced
// to their leading eight digits. The diamond count is rounded to seven digits, so 12345678 becomes
// 12345680 and not 12345670.
TEST_F(Amounts, ArithmeticCutsAndDiamondsKeepSevenDigits) {
    EXPECT_EQ(Data::MultiplyBigInteger(1999, 1500), 2998);
    EXPECT_EQ(Data::getBigIntegerIndex(99999999), 0);
    const BigInt requirement = BigInt::pow(10, 20) - 1;
    EXPECT_EQ(Data::getIntByUnit(requirement, Data::getBigIntegerIndex(requirement)), 99999999);
    Data::_currentDiamond(12345678);
    EXPECT_EQ(Data::_currentDiamond(), 12345680);
}

} // namespace
} // namespace scrapline
