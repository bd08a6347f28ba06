#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/NamedList.h"

#include <optional>
#include <string>
#include <string_view>

namespace scrapline {

/// Named states, each a clip whose speed may follow a float parameter and that may lead on to another state.
/// It enters its default state whenever it is enabled. Stored: "states", "defaultState".
class Animator : public ClipPlayer {
public:
    void describe(Description& description) override;
    void OnAfterLoad() override;
    void OnEnable() override;

    /// Enters a state; the empty name means the current one. Without a start time (0 to 1), the current state goes on
    /// unless it has ended, and a state that runs backward starts at its end.
    void play(std::string_view state, std::optional<float> normalizedTime = std::nullopt);
    std::string_view currentState() const;
    /// A parameter that a state's speed follows is 1 at first; any other is 0.
    float getFloat(std::string_view parameter) const;
    void setFloat(std::string_view parameter, float value);
    /// Advances by that many seconds and takes the pose at once.
    void update(float seconds) override;

private:
    struct State {
        AnimationClip clip;
        float speed = 1;
        std::string speedParameter, next;

        void describe(Description& description);
    };

    float speedOf(const State& state) const;
    void enter(const State& state, std::optional<float> normalizedTime);

    NamedList<State> _states;
    NamedList<float> _parameters;
    std::string _defaultState;
    const State* _current = nullptr;
    float _time = 0;
    bool _ended = false;
};

} // namespace scrapline
