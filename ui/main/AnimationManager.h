#pragma once

#include "engine/scene/Component.h"
#include "framework/Callback.h"

namespace scrapline {

class Animation;

/// Relays the events of the clips on its object to callbacks, which stay set after they have run.
/// Stored: "_animation". Methods: "AnimationCallBack", "AnimationCoinCallBack1" to "AnimationCoinCallBack5".
class AnimationManager : public Component {
public:
    void describe(Description& description) override;

    void AnimationCallBack() const { relay(_callback); }
    void AnimationCoinCallBack1() const { relay(_callCoinback1); }
    void AnimationCoinCallBack2() const { relay(_callCoinback2); }
    void AnimationCoinCallBack3() const { relay(_callCoinback3); }
    void AnimationCoinCallBack4() const { relay(_callCoinback4); }
    void AnimationCoinCallBack5() const { relay(_callCoinback5); }

    Ref<Animation> _animation;
    Callback _callback;
    Callback _callCoinback1, _callCoinback2, _callCoinback3, _callCoinback4, _callCoinback5;

private:
    static void relay(const Callback& callback);
};

} // namespace scrapline
