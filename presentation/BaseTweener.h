#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>

namespace scrapline {

/// Base of the components that animate one value of their object between two ends. A new play does not stop an earlier
/// one. Stored: "easeStyle", "IsStartRun", "style", "OnCompleted". Methods: "PlayForward", "PlayReverse",
/// "removeTween".
class BaseTweener : public Component {
public:
    enum class Style {
        /// From one end to the other, then `OnComplete`.
        Once,
        /// From one end to the other, again and again.
        Loop,
        /// There and back, once.
        Repeatedly,
        /// Back and forth without end, starting from wherever the value stands.
        PingPong,
    };
    using OnCompleteEvent = Event<>;
    using TweenCompleteCallback = std::function<void()>;

    void describe(Description& description) override;
    void OnCreate() override;
    void OnFrame() override;

    virtual void DoAwake() {}
    virtual void DoStart() {}
    virtual void PlayForward() {}
    virtual void PlayReverse() {}
    virtual void SetAlpha(float /*startalpha*/, float /*alpha*/, float /*animTime*/, Style /*style*/) {}
    /// Gives a tween the component's ease.
    virtual void SetingTweener(const Tween& _tweener);
    virtual void InitQuibTweener() {}
    /// Takes the object's present value as both ends.
    void Reset();
    /// From now on a `Once` play ends silently, without `OnCompleted`. May be called from `OnComplete`.
    void removeTween();

    Ease easeStyle = Ease::Linear;
    /// Plays forward on its first frame, and reads false from then on.
    bool IsStartRun = true;
    Style style = Style::Once;
    /// Runs when a `Once` play ends. Raises `OnCompleted` unless a caller replaces it.
    TweenCompleteCallback OnComplete;

protected:
    /// Raises `OnCompleted`, then drops the listeners that code added.
    virtual void TweenAnim();
    virtual void StartValue() {}
    virtual void EndValue() {}
    void completePlay();

    OnCompleteEvent OnCompleted;
};

} // namespace scrapline
