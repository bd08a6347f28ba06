#include "ui/main/AnimationManager.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Description.h"

namespace scrapline {

void AnimationManager::describe(Description& description) {
    static constexpr std::string_view coinEvents[coinGroups] = {"AnimationCoinCallBack1", "AnimationCoinCallBack2",
                                                                "AnimationCoinCallBack3", "AnimationCoinCallBack4",
                                                                "AnimationCoinCallBack5"};
    Component::describe(description);
    description.field("_animation", _animation);
    description.method("AnimationCallBack", [this] { AnimationCallBack(); });
    for (int group = 0; group < coinGroups; ++group)
        description.method(coinEvents[group], [this, group] { AnimationCoinCallBack(group); });
}

void AnimationManager::AnimationCallBack() const {
    if (_callback)
        _callback();
}

void AnimationManager::AnimationCoinCallBack(int group) const {
    if (_callCoinback[group])
        _callCoinback[group]();
}

} // namespace scrapline
