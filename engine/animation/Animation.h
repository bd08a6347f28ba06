#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/NamedList.h"

#include <string>
#include <string_view>

namespace scrapline {

/// Where a player stands in one of its clips.
struct AnimationState {
    AnimationClip clip;
    float time = 0;
    /// Negative plays backward.
    float speed = 1;
    /// Playing.
    bool enabled = false;
};

/// As its clip.
SCRAPLINE_STORED(AnimationState);

/// Plays one named clip at a time on its object, on scaled time. It stops when it is disabled.
/// Stored: "clips", "defaultClip", "playAutomatically" (false; true plays the default clip whenever it is enabled).
class Animation : public ClipPlayer {
public:
    void describe(Description& description) override;
    void OnAfterLoad() override;
    void OnEnable() override;
    void OnDisable() override { stop(); }
    void update(float seconds) override;

    /// The default clip.
    bool play() { return play(_defaultClip); }
    /// Stops and rewinds any other clip. A clip that is playing goes on, any other starts at its state's time, which is
    /// 0 after it has ended or been stopped. The pose is taken at once. An unknown name is an error in the log.
    bool play(std::string_view clip);
    /// Stops and rewinds; the pose stays.
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view clip) const;
    /// Takes the pose of the playing clip at its time, without events.
    void sample();

    int clipCount() const { return static_cast<int>(_states.entries.size()); }
    /// Null when there is none.
    AnimationState* state(std::string_view clip) { return _states.find(clip); }
    AnimationClip* defaultClip();

private:
    /// Null when none is.
    AnimationState* playingState();

    NamedList<AnimationState> _states;
    std::string _defaultClip;
    bool _playAutomatically = false;
};

} // namespace scrapline
