#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

/// A call of a described method on the animated object when a clip passes a time.
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string text;
};

/// Keyframed changes of the objects below a player, and events; see docs/templates.md.
class AnimationClip {
public:
    const std::string& name() const;
    float length() const;
    const std::vector<AnimationEvent>& events() const;
    /// For this player's clip only.
    void addEvent(AnimationEvent event);
};

/// Where a player stands in one of its clips.
struct AnimationState {
    AnimationClip clip;
    float time = 0;
    /// Negative plays backward.
    float speed = 1;
    /// Playing.
    bool enabled = false;
};

/// Plays one named clip at a time on its object, on scaled time. It stops when it is disabled.
class Animation : public Component {
public:
    void describe(Description& description) override;

    /// The default clip.
    bool play();
    /// Stops and rewinds any other clip. A clip that is playing goes on, any other starts at its state's time, which is
    /// 0 after it has ended or been stopped. The pose is taken at once. An unknown name is an error in the log.
    bool play(std::string_view clip);
    /// Stops and rewinds; the pose stays.
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view clip) const;
    /// Takes the pose of the playing clip at its time, without events.
    void sample();

    int clipCount() const;
    /// Null when there is none.
    AnimationState* state(std::string_view clip);
    AnimationClip* defaultClip();
};

/// Steps every playing `Animation` and `Animator`.
class AnimationSystem : public Service<AnimationSystem> {
public:
    AnimationSystem();
    ~AnimationSystem();
    void update();
};

} // namespace scrapline
