#pragma once

#include "engine/scene/Component.h"
#include "framework/Callback.h"

#include <array>

namespace scrapline {

class Animation;

/// Relays the events of the clips on its object to callbacks, which stay set after they have run.
/// Stored: "_animation". Methods: "AnimationCallBack", "AnimationCoinCallBack1" to "AnimationCoinCallBack5".
class AnimationManager : public Component {
public:
    static constexpr int coinGroups = 5;

    void describe(Description& description) override;

    void AnimationCallBack() const;
    /// The event numbered `group` + 1.
    void AnimationCoinCallBack(int group) const;

    Ref<Animation> _animation;
    Callback _callback;
    std::array<Callback, coinGroups> _callCoinback;
};

} // namespace scrapline
