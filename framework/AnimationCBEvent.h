#pragma once

#include "engine/animation/Animation.h"
#include "framework/Callback.h"

namespace scrapline::inline VornFrame {

/// Runs a callback whenever the default clip of the `Animation` on its object reaches its end.
class AnimationCBEvent : public Component {
public:
    void describe(Description& description) override;

    /// A second call replaces the callback.
    void Init(Callback cb);
    void AnimationEventEndCB(const std::string& key);

    Ref<Animation> animation;

private:
    Callback AnimationEnd;
};

} // namespace scrapline::VornFrame
