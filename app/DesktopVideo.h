#pragma once

#include "engine/platform/Java.h"

#include <functional>

namespace scrapline {

/// A rewarded video as a desktop plays it: it covers the game for a video's length with the seconds left and a close
/// control. Closed early, it has not been watched.
class DesktopVideo : public JavaScreen {
public:
    static constexpr float length = 30;

    /// `end` learns once whether it was watched to the end, as the video goes.
    explicit DesktopVideo(std::function<void(bool watched)> end) : _end(std::move(end)) {}

    bool up() const { return !_over; }
    /// In whole seconds, rounded up.
    int secondsLeft() const;
    /// In screen pixels from the lower left.
    static Rect closeControl();

    bool advance(float seconds) override;
    void touch(bool pressed, Vec2 point) override;
    void draw(Painter& painter) const override;

private:
    void finish(bool watched);

    std::function<void(bool)> _end;
    /// Of its length; counted finely, so that many short frames add up to whole seconds.
    double _played = 0;
    bool _closePressed = false, _closed = false, _over = false;
};

} // namespace scrapline
