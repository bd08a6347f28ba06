/*
 * Connects named animation events to replaceable callbacks: `describe` registers each method under
 * a name, and each method passes its own callback to `relay`.
 */
#include "ui/main/AnimationManager.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Description.h"

namespace scrapline {

void AnimationManager::describe(Description& description) {
    Component::describe(description);
    description.field("_animation", _animation);
    // The names are the link to stored data, so renaming a C++ method must leave its string
    // unchanged.
    description.method("AnimationCallBack", [this] { AnimationCallBack(); });
    description.method("AnimationCoinCallBack1", [this] { AnimationCoinCallBack1(); });
    description.method("AnimationCoinCallBack2", [this] { AnimationCoinCallBack2(); });
    description.method("AnimationCoinCallBack3", [this] { AnimationCoinCallBack3(); });
    description.method("AnimationCoinCallBack4", [this] { AnimationCoinCallBack4(); });
    description.method("AnimationCoinCallBack5", [this] { AnimationCoinCallBack5(); });
}

// An event whose callback is not set does nothing.
void AnimationManager::relay(const Callback& callback) {
    if (callback)
        callback();
}

} // namespace scrapline
