#include "services/SDKSupervisorDemo.h"

#include "data/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/TimeHelper.h"
#include "services/Analytics.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace scrapline {

namespace {

constexpr std::string_view firstDayKey = "birthDay", currentDayKey = "CurrentDay";

/// A number of the remote configuration, and the values that make sense for what reads it.
struct ConfigNumber {
    std::string_view name;
    int low, high;
    /// What a value outside gives where bringing it to the nearer end makes no sense, as for a switch.
    std::optional<int> fallback;
};

constexpr std::array configNumbers{
    ConfigNumber{"bannerHeight", 0, SDKSupervisorDemo::highestBanner, std::nullopt},
    ConfigNumber{"isCommonLog", 0, 1, 0},
    ConfigNumber{"isShowReview", 0, 1, 1},
    ConfigNumber{"progressSwitch", 0, 1, 0},
    ConfigNumber{"designSwitch", 0, 1, 0},
};

/// Brings every number of the configuration into its range, with one warning for each that lay outside.
void bound(Json& config) {
    for (const auto& [name, low, high, fallback] : configNumbers) {
        Json* value = config.find(name);
        if (!value || !value->isNumber())
            continue;
        const double number = value->asDouble();
        if (number >= low && number <= high && (!fallback || number == std::trunc(number)))
            continue;
        const int bounded = fallback.value_or(number < low ? low : high);
        Log::warning(fmt::format(R"(the remote configuration's "{}" of {} lies outside {} to {} and is taken as {})",
                                 name, value->dump(), low, high, bounded));
        *value = bounded;
    }
}

/// The local midnight of a "yyyyMMdd"; nothing when the text is no such day.
std::optional<DateTime> midnightOf(std::string_view day) {
    if (day.size() != std::string_view("yyyyMMdd").size())
        return std::nullopt;
    return DateTime::parseLocal(fmt::format("{}-{}-{}T00:00:00", day.substr(0, 4), day.substr(4, 2), day.substr(6)));
}

} // namespace

SDKSupervisorDemo::~SDKSupervisorDemo() {
    if (_ins && _ins != this)
        return;
    // The bridge object must not outlive the Java runtime, and another run starts from nothing.
    sdkLogic = nullptr;
    configParams = {};
    isCommonLog = notRead;
    isInitSDK = false;
}

void SDKSupervisorDemo::OnCreate() {
    init();
    sdkLogicInit();
    _dBManager = object()->getOrAdd<DBManager>();
    _dBManager->StartLoading();
    if (!Device::abandoned())
        caculatePlayer7Day();
}

void SDKSupervisorDemo::init() {
    SDKSupervisor::init();
    DeployPlatform();
    _ins = this;
}

void SDKSupervisorDemo::DeployPlatform() {
    _androidSDKMsgHandler = object()->add<AndroidSDKMsgHandler>();
    DeployUsefullFunc();
    DeployStatistical();
}

void SDKSupervisorDemo::DeployUsefullFunc() {
    _androidSDKMsgHandler->DeployReceiveFunc("receivedAdMsg", [this](const Json& jobj) { receivedAdMsg(jobj); });
}

void SDKSupervisorDemo::DeployStatistical() {
    UserbirthDayInfor();
    isInitSDK = true;
    Analytics::design().start();
    Analytics::progress().start(BuildSettings::appKey, "Android");
}

std::shared_ptr<JavaObject> SDKSupervisorDemo::sdkLogicInit() {
    sdkLogic = AndroidSDKMsgHandler::obtainBridge();
    GetConfigParam();
    return sdkLogic;
}

void SDKSupervisorDemo::GetConfigParam() {
    if (!configParams.isNull() || !sdkLogic)
        return;
    const JavaResult params = sdkLogic->field("params");
    const std::string* text = params ? std::get_if<std::string>(&*params) : nullptr;
    if (!text || text->empty())
        return;
    // The text may hold keys, so neither it nor the parser's quotation of it goes into the log.
    if (auto parsed = Json::parse(*text); parsed && parsed->isObject()) {
        configParams = std::move(*parsed);
        bound(configParams);
    } else {
        Log::error("the remote configuration is no JSON object and is ignored");
    }
}

void SDKSupervisorDemo::UserbirthDayInfor() {
    if (const std::string stored = Prefs::getString(firstDayKey); !midnightOf(stored)) {
        if (!stored.empty())
            keepDamaged(firstDayKey, stored);
        Prefs::setString(firstDayKey, getCurDayString());
    }
    Analytics::design().setCustomDimension(1, isNewPlayer() ? "newPlayer" : "oldPlayer");
}

bool SDKSupervisorDemo::isNewPlayer() {
    return Prefs::getString(firstDayKey) == getCurDayString();
}

std::string SDKSupervisorDemo::getCurDayString() {
    const CivilTime today = Clock::now().local();
    return fmt::format("{:04}{:02}{:02}", today.year, today.month, today.day);
}

void SDKSupervisorDemo::caculatePlayer7Day() {
    constexpr std::int64_t secondsPerDay = 86400, reportedDays = 8;
    const int vehicles = CaculateUnluck();
    if (vehicles >= vehiclesForInterstitials)
        UnlockForADS(std::to_string(vehiclesForInterstitials));
    if (Prefs::getString(currentDayKey) == getCurDayString())
        return;
    _dBManager->beginNewDay();

    // Outside the first week the game controller's own day change stores the day.
    const DateTime firstDay = midnightOf(Prefs::getString(firstDayKey)).value_or(DateTime());
    const std::int64_t age = TimeHelper::ConvertDateTimeInt(Clock::now()) - TimeHelper::ConvertDateTimeInt(firstDay);
    if (age < 0 || age > reportedDays * secondsPerDay)
        return;
    // A day's closing midnight still counts to it.
    const std::int64_t day = std::max<std::int64_t>(age - 1, 0) / secondsPerDay;
    NewDesignEvent(fmt::format("Day{}Start_UnlockCar:{}", day, vehicles));
    Prefs::setString(currentDayKey, getCurDayString());
}

std::optional<std::string> SDKSupervisorDemo::configText(std::string_view name) {
    return configParams.isNull() ? std::nullopt : std::optional(configParams[name].asString());
}

int SDKSupervisorDemo::GetBannerHeight() {
    return configParams.getInt("bannerHeight");
}

bool SDKSupervisorDemo::IsShowReview() {
    return configParams["isShowReview"] != Json(0);
}

std::optional<std::string> SDKSupervisorDemo::GetReviewUrl() {
    return configText("reviewUrl");
}

bool SDKSupervisorDemo::IsProgressAnalyticsOn() {
    return configParams.getInt("progressSwitch") == 1;
}

std::optional<std::string> SDKSupervisorDemo::GetProgressAppKey() {
    return configText("progressAppKey");
}

std::string SDKSupervisorDemo::GetProgressChannel() {
    return configText("progressChannel").value_or("");
}

bool SDKSupervisorDemo::IsDesignAnalyticsOn() {
    return configParams.getInt("designSwitch") == 1;
}

std::optional<std::string> SDKSupervisorDemo::GetDesignGameKey() {
    return configText("designGameKey");
}

std::optional<std::string> SDKSupervisorDemo::GetDesignSecretKey() {
    return configText("designSecretKey");
}

} // namespace scrapline
