#pragma once

#include "engine/scene/Description.h"

#include <functional>
#include <string>

namespace scrapline {

/// The keys of one property of one object in a clip. It finds its target when it is loaded.
/// Stored: "path", "property", "keys".
class AnimationTrack {
public:
    void describe(Description& description);
    void OnAfterLoad(StoreContext& context);

    /// Does nothing when the target was not found or is gone.
    void apply(float time) const;
    /// Of its last key.
    float endTime() const;

private:
    std::string _path, _property;
    Json _keys;
    Owner _target;
    std::function<void(float)> _apply;
};

} // namespace scrapline
