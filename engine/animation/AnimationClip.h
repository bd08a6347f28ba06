#pragma once

#include "engine/animation/AnimationTrack.h"

#include <string>
#include <vector>

namespace scrapline {

/// A call of a described method on the animated object when a clip passes a time.
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string text;

    void describe(Description& description);
};

/// Keyframed changes of the objects below a player, and events; see docs/templates.md. Each player has its own copy.
class AnimationClip {
public:
    /// What moving through a clip has led to.
    struct Progress {
        float time = 0;
        bool ended = false;
        /// In the order in which they were passed.
        std::vector<AnimationEvent> events;
    };

    const std::string& name() const { return _name; }
    void name(std::string name) { _name = std::move(name); }
    float length() const { return _length; }
    const std::vector<AnimationEvent>& events() const { return _events; }
    /// For this player's clip only.
    void addEvent(AnimationEvent event);

    void pose(float time) const;
    /// Moves from `time` by `seconds`, backward when they are negative. An event counts when it is reached, not when it
    /// is left; only one at time 0 counts as the clip sets off forward.
    Progress advance(float time, float seconds) const;

private:
    friend struct Stored<AnimationClip>;

    void describeContent(Description& description);
    void collectEvents(float from, float to, bool forward, std::vector<AnimationEvent>& passed) const;

    std::string _name;
    float _length = 0;
    bool _loop = false;
    std::vector<AnimationTrack> _tracks;
    /// By time.
    std::vector<AnimationEvent> _events;
};

/// A resource path, or the clip written in place.
SCRAPLINE_STORED(AnimationClip);

} // namespace scrapline
