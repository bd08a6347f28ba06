/*
 * Passes analytics events on, sends named messages to the Android side and asks the bridge object
 * for values. Keyed events are looked up in the statistics table and end in NewDesignEvent, which
 * may echo them to the log first. Messages go through `send` and bring no answer back, while the
 * notch height and device id come from `sdkLogic`, which sdkLogicInit must have set before a real
 * answer is possible.
 */
#include "data/GameDataUtils.h"
#include "engine/core/Log.h"
#include "services/Analytics.h"
#include "services/SDKSupervisorDemo.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

/// What a method of the bridge object returns; 0 or the empty text when there is no answer of that type.
template <class T>
T ask(JavaObject* bridge, std::string_view method) {
    const JavaResult result = bridge ? bridge->call(method) : std::nullopt;
    // The type must match exactly, as std::get_if converts nothing: a text "90" asked for as an
    // int gives 0.
    const T* value = result ? std::get_if<T>(&*result) : nullptr;
    return value ? *value : T{};
}

} // namespace

void SDKSupervisorDemo::GADesignEvent(std::string_view strArgs, std::initializer_list<std::string_view> args) {
    if (!isInitSDK)
        return;
    const auto key = GameDataUtils::statisticsDatas.find(strArgs);
    if (key == GameDataUtils::statisticsDatas.end())
        return Log::error(fmt::format("{}   ----------错误不存在 key -------------{}", strArgs,
                                      std::empty(args) ? "" : *args.begin()));
    std::string event = key->second.KeyValue;
    // Each part follows a colon: a KeyValue of "Level" with the parts "2" and "win" gives
    // "Level:2:win".
    for (const std::string_view part : args)
        event.append(":").append(part);
    NewDesignEvent(event);
}

void SDKSupervisorDemo::GADesignEvent(std::string_view strArgs, float eventValue) {
    Analytics::design().designEvent(strArgs, eventValue);
}

void SDKSupervisorDemo::GADesignEvent_NoKey(std::string_view strArgs, float value) {
    if (isInitSDK)
        NewDesignEvent(strArgs, value);
}

void SDKSupervisorDemo::NewDesignEvent(std::string_view strEnd, float value) {
    if (isTest())
        Log::info(fmt::format("{}   ----------测试数据-------------", strEnd));
    // A value of -1 means none here, so an event that must carry a real -1 has to use the overload
    // that takes a float and hands it on unchanged.
    Analytics::design().designEvent(strEnd, value == noValue ? std::nullopt : std::optional(value));
}

bool SDKSupervisorDemo::isTest() {
    // Until a configuration has been read the cache stays at notRead and the answer is false, so
    // an early call does not fix the result. A number found here is already 0 or 1, because
    // `bound` ran when the configuration was parsed.
    if (isCommonLog == notRead && !configParams.isNull()) {
        if (const Json* value = configParams.find("isCommonLog"); value && !value->isNumber())
            Log::error(fmt::format("get isCommonLog configParams error {} is no integer", Log::escaped(value->dump())));
        else
            isCommonLog = configParams.getInt("isCommonLog");
    }
    return isCommonLog == 1;
}

Json SDKSupervisorDemo::log2TTFixedADS(std::string_view /*eventName*/, std::string_view /*value*/,
                                       bool /*SendInJava*/) {
    return Json::object();
}

void SDKSupervisorDemo::send(std::string_view name, std::optional<std::string_view> text) {
    AndroidSDKMsgHandler::Arguments arguments;
    // Without a text the argument list stays empty, which is not the same as passing one empty
    // text.
    if (text)
        arguments.emplace_back(std::string(*text));
    _androidSDKMsgHandler->DeployFunc(name, arguments);
}

void SDKSupervisorDemo::Shark() {
    if (GameDataUtils::ShockActive)
        send("vibrator");
}

void SDKSupervisorDemo::Privacy() {
    send("showConsent");
}

void SDKSupervisorDemo::UnlockForADS(std::string_view level) {
    send("ff", level);
}

void SDKSupervisorDemo::FBDataLevel(int level) {
    // The level travels as text, unlike the numbers of the two messages below: level 5 gives
    // "level":"5".
    send("hh", Json::object({{"type", "level"}, {"level", std::to_string(level)}}).dump());
}

void SDKSupervisorDemo::FBDataTrutorial(int success) {
    send("hh", Json::object({{"type", "trutorial"}, {"success", success}}).dump());
}

void SDKSupervisorDemo::FBDataUnlock(int line) {
    send("hh", Json::object({{"type", "unlock"}, {"line", line}}).dump());
}

int SDKSupervisorDemo::GetNotchHeight() {
    const int height = ask<int>(sdkLogic.get(), "nh");
    if (height >= 0 && height <= highestNotch)
        return height;
    // An answer of 200 becomes 150 and one of -5 becomes 0. A missing answer is already 0 and
    // returns above without a warning.
    const int bounded = std::clamp(height, 0, highestNotch);
    Log::warning(
        fmt::format("the notch height of {} lies outside 0 to {} and is taken as {}", height, highestNotch, bounded));
    return bounded;
}

std::string SDKSupervisorDemo::GetDeviceId() {
    // Only a non-empty id is kept, so after an empty answer the next call asks again.
    if (deviceId.empty())
        deviceId = ask<std::string>(sdkLogic.get(), "de");
    return deviceId;
}

void SDKSupervisorDemo::OnApplicationFocus(bool focused) {
    if (focused && sdkLogic)
        sdkLogic->call("jj");
}

void SDKSupervisorDemo::OnApplicationPause(bool paused) {
    if (paused && sdkLogic)
        sdkLogic->call("ii");
}

} // namespace scrapline
