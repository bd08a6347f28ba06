#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace scrapline {

/// The analytics service that takes design events.
class DesignAnalytics {
public:
    virtual ~DesignAnalytics() = default;
    virtual void start() = 0;
    virtual void setCustomDimension(int dimension, std::string_view value) = 0;
    /// `event` is one or several parts joined by ":".
    virtual void designEvent(std::string_view event, std::optional<float> value) = 0;
};

/// The analytics service that follows the player's progress.
class ProgressAnalytics {
public:
    virtual ~ProgressAnalytics() = default;
    virtual void start(std::string_view appKey, std::string_view channel) = 0;
    virtual void startLevel(std::string_view level) = 0;
    virtual void finishLevel(std::string_view level) = 0;
    virtual void setUserLevel(int level) = 0;
};

/// The two analytics services. Unless a platform installs its own they write to the debug log and send nothing.
class Analytics {
public:
    static DesignAnalytics& design();
    static ProgressAnalytics& progress();
    /// For the rest of the run; before the services object is created.
    static void install(std::unique_ptr<DesignAnalytics> design, std::unique_ptr<ProgressAnalytics> progress);
};

} // namespace scrapline
