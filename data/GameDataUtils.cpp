/*
 * Does the arithmetic on the player's amounts, turns them into short texts, and takes the snapshot
 * that puts the shared static state back. Amounts are whole numbers of thousandths, so a product
 * of two has to be divided back to scale. The formatters split the decimal digits into groups of
 * three from the right and use the number of groups to pick an entry of companyUnitLst, so that
 * table has to be loaded before they can shorten anything.
 */
#include "data/GameDataUtils.h"

#include "data/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace scrapline {

namespace {

constexpr int groupLength = 3;

/// What puts the fields back to the values that they have now.
template <class... Fields>
std::function<void()> restorerOf(Fields&... fields) {
    // Each small lambda holds a reference to one field and a copy of its present value. Restoring
    // assigns from the copy and keeps it, so the result can be run again. The fields must outlive
    // it, as static members do.
    return [restorers = std::vector<std::function<void()>>{[&fields, first = fields] { fields = first; }...}] {
        for (const auto& restore : restorers)
            restore();
    };
}

int lengthOf(const std::string& digits) {
    return static_cast<int>(digits.size());
}

// Rounds up, so a partly filled leading group counts: 4 digits give (4 + 2) / 3 = 2.
int groupCount(const std::string& digits) {
    return (lengthOf(digits) + groupLength - 1) / groupLength;
}

int suffixCount() {
    return static_cast<int>(GameDataUtils::companyUnitLst.size());
}

// Lets the formatters return the plain digits instead of reading companyUnitLst past its end.
std::string beyondLastSuffix(std::string digits) {
    Log::warning(">>>>>>>>>>>>>>>out range max unit!!!!!!!!!!!!");
    return digits;
}

} // namespace

// Inherits so that the list can name the static members unqualified; being a friend of
// GameDataUtils opens the private ones, such as _Diamond.
struct GameDataReset : GameDataUtils {
    static std::function<void()> restorer() {
        return restorerOf(
            _worldBallDatas, _worldPartsDatas, _worldAchievementsDatas, companyUnitLst, _randomContent,
            _randomContentSP, _randomContentText, _randomContentTextSP, _SettingsOptionData, _ShopOptionData,
            _BoostOptionData, _accelerate, _languageInfor, _dashboardData, statisticsDatas, mineGiftData,
            levelModelists, _truckAwardData, DailyCheckInData, _currentBallDatas, _currentPartDatas, _ballOptionData,
            _PartsOptionData, lvdaiUp, teenthClipPosData, NormalBallColliderData, LevelArray, LoopCreateBallTime,
            normalBallRadio, GravityFoce, _currentMoney, _collectMoney, _currentExp, _currentLevelMaxExp, unitlength,
            _Diamond, _levelC, _StarCount, shopGiftColdTime, FastCashCD, levelUpCD, FreeDiamondCD, giftID, hasGoneGift,
            noBuyGift, giftDateTime, DailyCheckInIndex, DailyCheckDay, randomFreetime, isHasGuidedScore,
            isGuidedScoreClose, CountTimeToColdDownTime, IsinGuidance, FirstUseBuff, FirstUseEvent, FirstUseTruck,
            FirstUseDash, ShockActive, subscribedCount, isCanRewardDayDiamond_VIP, currentDayStr, TimeInApp, WachADSNum,
            UpgradesCount, TapSpeedUpCount, TapCarCount, TruckCollectCount, TotalSkipSecond, CurshedNum, LifeTimeCash,
            _achievementBuriedPoint, _AllBuffsList, MissionData, _currentAchievementsDatas, _achievementsData,
            shopPurchaseState, CurrentLanguage, isFirstShowBanner, isMonryCome, timeD_value, waitingMoney,
            waitingMoneyIsPile, isShowStop, isShowGuidedScore, isRequiredGift, isVideo);
    }
};

// Built during static initialisation, after the inline members of the header included above, so
// the snapshot holds their initial values and no loaded data.
static const ResetAfterRun reset(GameDataReset::restorer());

const std::string_view GameDataUtils::_EvaluateUrl = BuildSettings::storeAddress;

// Rounds by printing and parsing again: 16777216 becomes "1.677722e+07" and is stored as 16777220.
void GameDataUtils::_currentDiamond(float count) {
    const std::string text = fmt::format("{:.7g}", count);
    std::from_chars(text.data(), text.data() + text.size(), _Diamond);
}

void GameDataUtils::addLifeTimeCash(const BigInt& amount) {
    LifeTimeCash += amount;
    _achievementBuriedPoint._LifeTimeCash += amount;
}

// Both exchanges clear what they read, so a second call in a row adds nothing. The pile is set to
// zero as a whole, not lowered by the amount.
BigInt GameDataUtils::takeWaitingMoney() {
    BigInt amount = std::exchange(waitingMoney, 0);
    _currentMoney += amount;
    addLifeTimeCash(amount);
    if (std::exchange(waitingMoneyIsPile, false))
        _collectMoney = 0;
    else
        _currentExp += amount;
    return amount;
}

// Kind 0 gets 10, 100, 200; the other kinds get 50, 100, 200.
std::array<int, 3> GameDataUtils::starLevels(int kind) {
    constexpr int firstStarOfFirstVehicle = 10;
    std::array<int, 3> levels = _LevelPromis;
    if (kind == 0)
        levels[0] = firstStarOfFirstVehicle;
    return levels;
}

// Level 2 ignores `previous`. From there each step multiplies by 1.72 and drops the fraction:
// level 3 needs 673380 * 1720 / 1000 = 1158213. As each result feeds the next, levels have to be
// computed in order.
BigInt GameDataUtils::levelRequirement(int level, const BigInt& previous) {
    constexpr int secondLevel = 673380, growth = 1720;
    return level == 2 ? BigInt(secondLevel) : MultiplyBigInteger(previous, growth);
}

BigInt GameDataUtils::getBigInteger(int num, int unitNum) {
    return BigInt::pow(1000, unitNum) * num;
}

// Multiplies before dividing, so only the final division loses anything: 1500 * 1500 / 1000 =
// 2250, that is 1.5 * 1.5 = 2.25.
BigInt GameDataUtils::MultiplyBigInteger(const BigInt& _integer0, const BigInt& _integer1) {
    return _integer0 * _integer1 / intshift;
}

BigInt GameDataUtils::MultiplyBigInteger2(const BigInt& _integer0, const BigInt& _integer1) {
    return _integer0 * _integer1 / intshift2;
}

// Gives the exponent for getIntByUnit: 11 digits yield 3, and dividing by 10 to the power 3 leaves
// the leading eight.
int GameDataUtils::getBigIntegerIndex(const BigInt& bigNum) {
    constexpr int keptDigits = 8;
    return std::max(lengthOf(bigNum.toString()) - keptDigits, 0);
}

std::int64_t GameDataUtils::getIntByUnit(const BigInt& bigNum, int unit) {
    return (bigNum / BigInt::pow(10, unit)).toLong();
}

// A caller cannot tell an unreadable text from a real "0".
BigInt GameDataUtils::GetBigIntegerInString(std::string_view strInt) {
    return BigInt::parse(strInt).value_or(0);
}

// With one decimal place 1234567 has three groups, so suffix is 1 and leading is 7 - 3 * 2 = 1:
// "1", then ".2", then entry 1.
std::string GameDataUtils::getUnitOnePointString(const BigInt& bigNum, int decimalPlace) {
    if (bigNum.sign() == 0)
        return "0";
    if (bigNum.sign() < 0)
        return "-" + getUnitOnePointString(-bigNum, decimalPlace);
    std::string digits = bigNum.toString();
    if (lengthOf(digits) / groupLength >= suffixCount())
        return beyondLastSuffix(digits);
    // Less than one unit: 50 becomes "0050", which puts "0" before the point. Without the padding
    // there would be one group and suffix would be -1.
    if (lengthOf(digits) <= groupLength)
        digits.insert(0, groupLength + 1 - digits.size(), '0');

    // The last group is the thousandths, so two groups take the first suffix.
    const int suffix = groupCount(digits) - 2;
    const int leading = lengthOf(digits) - groupLength * (suffix + 1);
    std::string text = digits.substr(0, leading);
    // Behind a suffix, a zero right after the point drops the decimals, so 1034567 gives "1K" and
    // not "1.0K". Amounts below 1000 units keep them.
    if (decimalPlace > 0 && (suffix == 0 || digits[leading] != '0'))
        text.append(".").append(digits, leading, decimalPlace);
    return text + companyUnitLst[suffix];
}

// Amounts between -1000 and 0 skip this branch, because the division cuts them to zero and the
// text would read "-0".
std::string GameDataUtils::getUnitSpaceString(const BigInt& bigNum, int needUnitNum) {
    if (bigNum <= -intshift)
        return "-" + getUnitSpaceString(-bigNum, needUnitNum);
    std::string text = (bigNum / intshift).toString();
    // 123456789 units with needUnitNum 2 make three groups, so one is dropped: "123456", later
    // "123,456" and entry 1. At least one group is kept even when needUnitNum is 0. If the table
    // has no entry for the dropped groups, the full number is shown.
    const int dropped = groupCount(text) - std::max(needUnitNum, 1);
    const bool shortened = dropped > 0 && dropped < suffixCount();
    if (shortened)
        text.resize(lengthOf(text) - groupLength * dropped);
    // Goes from right to left, so a comma just inserted does not move the places still to come.
    for (int place = lengthOf(text) - groupLength; place > 0; place -= groupLength)
        text.insert(place, 1, ',');
    return shortened ? text + companyUnitLst[dropped] : text;
}

std::string GameDataUtils::getUnitString(const BigInt& bigNum) {
    if (bigNum.sign() < 0)
        return "-" + getUnitString(-bigNum);
    const std::string digits = bigNum.toString();
    const int suffix = groupCount(digits) - 1;
    if (suffix >= suffixCount())
        return beyondLastSuffix(digits);
    // Cuts and never rounds: 1999999 has three groups, keeps 7 - 6 = 1 digit and gives "1M".
    return digits.substr(0, lengthOf(digits) - groupLength * suffix) + companyUnitLst[suffix];
}

std::string GameDataUtils::GetUnitLanguageStr(std::string_view key) {
    if (const auto text = _languageInfor.UnitStr.find(key); text != _languageInfor.UnitStr.end())
        return text->second;
    Log::error(fmt::format("key 没有找到  ------------------------- {}", key));
    return std::string(key);
}

} // namespace scrapline
