#pragma once

#include "engine/core/Service.h"

#include <cstdint>

namespace scrapline {

/// Frame time. For the date and the time of day see `Clock`.
class Time : public Service<Time> {
public:
    /// Seconds of scaled time between two physics steps.
    static constexpr float physicsStep = 0.02f;

    /// Seconds since the last frame, times the time scale.
    static float deltaTime() { return current()._deltaTime; }
    static float unscaledDeltaTime() { return current()._unscaledDeltaTime; }
    /// Scaled seconds since the first frame.
    static double elapsed() { return current()._elapsed; }
    /// 1 during the first frame.
    static std::int64_t frameCount() { return current()._frameCount; }
    static float timeScale() { return current()._timeScale; }
    /// Counts from the next frame on.
    static void timeScale(float scale) { current()._timeScale = scale; }

    void beginFrame(float seconds) {
        _unscaledDeltaTime = seconds;
        _deltaTime = seconds * _timeScale;
        _elapsed += _deltaTime;
        ++_frameCount;
    }

private:
    float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1;
    double _elapsed = 0;
    std::int64_t _frameCount = 0;
};

} // namespace scrapline
