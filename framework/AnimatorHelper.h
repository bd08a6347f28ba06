#pragma once

#include "engine/animation/Animator.h"
#include "framework/Callback.h"

#include <string>

namespace scrapline::inline CommonWorkFlow {

enum class mAnimationStatue { PlayForward, PlayBack, Stop };

/// Plays a state of the animator on its object forward, backward or frozen, through the speed parameter "snSpeed",
/// which is 0 at first. Clips and buttons may call its operations by name. Stored: "manimationName".
class AnimatorHelper : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;

    void AnimationPlay(std::string_view animationName);
    void AnimationPlay() { AnimationPlay(manimationName); }
    void AnimationPlayBack();
    /// Plays it backward and takes the pose at once.
    void AnimsToBeginStart(std::string_view animationName);
    /// The same from the first frame.
    void AnimsToBeginStart();
    void AnimatorStopALL();
    void AnimatorStop(std::string_view animationName);
    /// Disables the animator.
    void AnimatorHiddle();
    void OnAnimationClipFinish();
    void AnimationFunc1();

    mAnimationStatue PlayingMode() const;
    Animator* CurentAnimator() const { return mAnimator; }

    /// The state that the operations without a name play.
    std::string manimationName;
    /// Run by `OnAnimationClipFinish` and by `AnimationFunc1`.
    Callback OnAnimationFinish, AnimationFunc_1;

private:
    void play(std::string_view state, float speed, std::optional<float> from = std::nullopt);

    Ref<Animator> mAnimator;
};

} // namespace scrapline::CommonWorkFlow
