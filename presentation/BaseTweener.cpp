#include "presentation/BaseTweener.h"

#include "engine/scene/Description.h"

namespace scrapline {

void BaseTweener::describe(Description& description) {
    Component::describe(description);
    description.field("easeStyle", easeStyle);
    description.field("IsStartRun", IsStartRun);
    description.field("style", style, {"Once", "Loop", "Repeatedly", "PingPong"});
    description.field("OnCompleted", OnCompleted);
    description.method("PlayForward", [this] { PlayForward(); });
    description.method("PlayReverse", [this] { PlayReverse(); });
    description.method("removeTween", [this] { removeTween(); });
}

void BaseTweener::OnCreate() {
    if (!OnComplete)
        OnComplete = [this] { TweenAnim(); };
    DoAwake();
}

void BaseTweener::OnFrame() {
    if (!IsStartRun)
        return;
    PlayForward();
    IsStartRun = false;
}

void BaseTweener::SetingTweener(const Tween& _tweener) {
    _tweener.ease(easeStyle);
}

void BaseTweener::Reset() {
    StartValue();
    EndValue();
}

void BaseTweener::removeTween() {
    OnComplete = nullptr;
}

void BaseTweener::TweenAnim() {
    OnCompleted.invoke();
    OnCompleted.removeAll();
}

void BaseTweener::completePlay() {
    // A copy, since the callback may replace or clear itself.
    if (const TweenCompleteCallback callback = OnComplete)
        callback();
}

} // namespace scrapline
