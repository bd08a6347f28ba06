/*
 * Performs GET requests as routines that wait frame by frame, and reads the universal time from a
 * response header. baseRequset checks the network and the address, then starts WebRequset, which
 * ends in the error or the finish callback. GetGMTUniversalTime takes the same path with a finish
 * callback that reads `_webRequest`, so that field must hold the finished request when the
 * callback runs.
 */
#include "services/WebRequestMonitor.h"

#include "data/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/scene/Description.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace scrapline {

namespace {

constexpr int firstErrorStatus = 400;

void fail(const Callback& onError, std::string_view problem) {
    if (onError)
        onError();
    Log::error(problem);
}

/// From "Tue, 18 Dec 2018 15:04:05 GMT".
std::optional<CivilTime> parseHttpDate(const std::string& text) {
    static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    CivilTime time;
    char month[4] = {};
    int length = -1;
    // The %n stores the length only once everything before it, "GMT" included, has matched;
    // otherwise it stays -1. The sample date gives 29, its full size, and trailing characters make
    // the comparison below fail.
    std::sscanf(text.c_str(), "%*3s, %2d %3s %4d %2d:%2d:%2d GMT%n", &time.day, month, &time.year, &time.hour,
                &time.minute, &time.second, &length);
    // "Dec" is found at index 11 and gives 12; an unknown name gives 13, which is left to valid()
    // to refuse.
    time.month = static_cast<int>(std::ranges::find(months, month) - months.begin()) + 1;
    return length == std::ssize(text) && time.valid() ? std::optional(time) : std::nullopt;
}

} // namespace

WebRequestMonitor::WebRequestMonitor() : HttpAddressGoogle(BuildSettings::timeAddress) {}

void WebRequestMonitor::describe(Description& description) {
    Component::describe(description);
    description.field("HttpAddressGoogle", HttpAddressGoogle);
    description.field("timeoutSeconds", timeoutSeconds);
}

void WebRequestMonitor::baseRequset(const std::string& http, const Callback& startWebRequset, Callback finishWebRequset,
                                    Callback Error) {
    // Runs before the checks, so it may be followed by `Error` without a request having been sent.
    if (startWebRequset)
        startWebRequset();
    if (!Device::internetReachable())
        return fail(Error, "该设备无网络连接");
    if (http.empty())
        return fail(Error, "this build has no address for the request, so nothing is sent");
    startRoutine(WebRequset(http, std::move(finishWebRequset), std::move(Error)));
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle after the first wait.
Routine WebRequestMonitor::WebRequset(std::string http, Callback netCb, Callback netCbError) {
    const std::shared_ptr<HttpRequest> request = Http::get(http, timeoutSeconds);
    _webRequest = request;
    while (!request->done())
        co_await Wait::nextFrame;
    // Another request may have started in the meantime, and the callbacks read this one.
    _webRequest = request;
    if (!request->error().empty())
        fail(netCbError, "----------- 请求出错网络超时 系统错误 ---------------");
    else if (request->status() >= firstErrorStatus)
        fail(netCbError, "----------- Http 远程通信结束 系统错误 ---------------");
    else if (netCb)
        netCb();
}

void WebRequestMonitor::GetGMTUniversalTime(const Callback& startWebRequset,
                                            CallbackOf<const std::string&> finishWebRequset, Callback Error) {
    // `Error` is copied rather than moved, as baseRequset below needs it too, for failures before
    // there is a header to read.
    const auto readDate = [this, finish = std::move(finishWebRequset), Error] {
        if (!finish)
            return;
        const auto time = parseHttpDate(_webRequest->header("date"));
        if (!time)
            return fail(Error, "the time server's answer has no readable \"date\" header");
        // Stored before `finish` runs, so the callback can already use the new `dt`.
        dt = DateTime::fromUtc(*time);
        finish(fmt::format("{}/{}/{}/{}/{}/{}", time->year, time->month, time->day, time->hour, time->minute,
                           time->second));
    };
    baseRequset(HttpAddressGoogle, startWebRequset, readDate, std::move(Error));
}

} // namespace scrapline
