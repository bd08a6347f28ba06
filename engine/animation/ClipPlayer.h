#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace scrapline {

/// Base of the components that the `AnimationSystem` steps while they run.
class ClipPlayer : public Component {
public:
    void OnEnable() override;
    /// Advances by that many seconds, takes the pose and raises the events on the way.
    virtual void update(float seconds) = 0;

protected:
    /// An event that no component on the object answers is an error in the log.
    void raise(const std::vector<AnimationEvent>& events);
    /// Logs that the object has no such clip, state or method.
    void reportUnknown(std::string_view kind, std::string_view name) const;

private:
    friend class AnimationSystem;

    bool _listed = false;
};

} // namespace scrapline
