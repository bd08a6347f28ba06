#pragma once

#include "engine/platform/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/Callback.h"

#include <memory>
#include <string>

namespace scrapline {

class HttpRequest;

/// GET requests, and the time from a web site's "date" header for those who do not trust the device's clock.
/// Every callback may be empty. Stored fields: "HttpAddressGoogle", "timeoutSeconds".
class WebRequestMonitor : public Component {
public:
    /// The site that is asked for the time; a build setting.
    std::string HttpAddressGoogle;
    float timeoutSeconds = 10;
    /// The last request that was sent or has ended.
    std::shared_ptr<HttpRequest> _webRequest;
    /// The last time read.
    DateTime dt;

    WebRequestMonitor();
    void describe(Description& description) override;

    /// `Error` runs without a network, after a time-out, and for a status of 400 or above.
    void baseRequset(const std::string& http, const Callback& startWebRequset, Callback finishWebRequset,
                     Callback Error);
    Routine WebRequset(std::string http, Callback netCb, Callback netCbError);
    /// Hands over the universal time as "2018/12/18/15/4/5".
    void GetGMTUniversalTime(const Callback& startWebRequset, CallbackOf<const std::string&> finishWebRequset,
                             Callback Error);
};

} // namespace scrapline
