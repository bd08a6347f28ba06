#include "services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"

#include <fmt/core.h>

namespace scrapline {

namespace {

class LoggedDesignAnalytics : public DesignAnalytics {
public:
    void start() override { Log::debug("analytics: design events start"); }
    void setCustomDimension(int dimension, std::string_view value) override {
        Log::debug(fmt::format("analytics: dimension {} is {}", dimension, value));
    }
    void designEvent(std::string_view event, std::optional<float> value) override {
        Log::debug(value ? fmt::format("analytics: event {} = {}", event, *value)
                         : fmt::format("analytics: event {}", event));
    }
};

class LoggedProgressAnalytics : public ProgressAnalytics {
public:
    void start(std::string_view /*appKey*/, std::string_view channel) override {
        Log::debug(fmt::format("analytics: progress starts on channel {}", channel));
    }
    void startLevel(std::string_view level) override { Log::debug(fmt::format("analytics: start {}", level)); }
    void finishLevel(std::string_view level) override { Log::debug(fmt::format("analytics: finish {}", level)); }
    void setUserLevel(int level) override { Log::debug(fmt::format("analytics: user level {}", level)); }
};

LoggedDesignAnalytics loggedDesign;
LoggedProgressAnalytics loggedProgress;
std::unique_ptr<DesignAnalytics> installedDesign;
std::unique_ptr<ProgressAnalytics> installedProgress;
const ResetAfterRun reset([] { Analytics::install(nullptr, nullptr); });

} // namespace

DesignAnalytics& Analytics::design() {
    return installedDesign ? *installedDesign : loggedDesign;
}

ProgressAnalytics& Analytics::progress() {
    return installedProgress ? *installedProgress : loggedProgress;
}

void Analytics::install(std::unique_ptr<DesignAnalytics> design, std::unique_ptr<ProgressAnalytics> progress) {
    installedDesign = std::move(design);
    installedProgress = std::move(progress);
}

} // namespace scrapline
