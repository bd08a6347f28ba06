/*
 * Drives one animator through its speed parameter: the sign gives the direction and 0 freezes it.
 * The play, rewind and stop-by-name operations go through `play`, which sets the speed and then
 * starts the state. No mode is stored; `PlayingMode` works it out from the parameter. `OnCreate`
 * binds the animator that the operations use, so it has to run before them.
 */
#include "framework/AnimatorHelper.h"

#include "engine/scene/Description.h"

namespace scrapline::inline CommonWorkFlow {

namespace {

constexpr std::string_view speedParameter = "snSpeed";
constexpr float forward = 1, backward = -1, frozen = 0;

} // namespace

void AnimatorHelper::describe(Description& description) {
    Component::describe(description);
    description.field("manimationName", manimationName);
    // The fallback to `manimationName` belongs to the call by name; a direct `AnimationPlay("")`
    // passes the empty name on.
    description.method("AnimationPlay",
                       [this](const std::string& name) { AnimationPlay(name.empty() ? manimationName : name); });
    description.method("AnimationPlayBack", [this] { AnimationPlayBack(); });
    description.method("AnimsToBeginStart", [this](const std::string& name) {
        name.empty() ? AnimsToBeginStart() : AnimsToBeginStart(name);
    });
    description.method("AnimatorStopALL", [this] { AnimatorStopALL(); });
    description.method("AnimatorStop", [this](const std::string& name) { AnimatorStop(name); });
    description.method("AnimatorHiddle", [this] { AnimatorHiddle(); });
    description.method("OnAnimationClipFinish", [this] { OnAnimationClipFinish(); });
    description.method("AnimationFunc1", [this] { AnimationFunc1(); });
}

void AnimatorHelper::OnCreate() {
    mAnimator = bind<Animator>();
    AnimatorStopALL();
}

void AnimatorHelper::AnimationPlay(std::string_view animationName) {
    play(animationName, forward);
}

void AnimatorHelper::AnimationPlayBack() {
    play(manimationName, backward);
}

void AnimatorHelper::AnimsToBeginStart(std::string_view animationName) {
    play(animationName, backward);
    // A step of zero time, so the pose is applied now and not at the animator's next update.
    mAnimator->update(0);
}

void AnimatorHelper::AnimsToBeginStart() {
    play(manimationName, backward, 0.0f);
    mAnimator->update(0);
}

void AnimatorHelper::AnimatorStopALL() {
    // Touches the speed alone and leaves the current state as it is, whereas `AnimatorStop` also
    // switches to the named state.
    mAnimator->setFloat(speedParameter, frozen);
}

void AnimatorHelper::AnimatorStop(std::string_view animationName) {
    play(animationName, frozen);
}

void AnimatorHelper::AnimatorHiddle() {
    mAnimator->enabled(false);
}

void AnimatorHelper::OnAnimationClipFinish() {
    // Runs a copy, so the callback may assign `OnAnimationFinish` anew without destroying the
    // function being executed.
    if (const Callback callback = OnAnimationFinish)
        callback();
}

void AnimatorHelper::AnimationFunc1() {
    if (const Callback callback = AnimationFunc_1)
        callback();
}

mAnimationStatue AnimatorHelper::PlayingMode() const {
    const float speed = mAnimator->getFloat(speedParameter);
    // Exact comparison works because `frozen` is written as a literal 0. A speed of 1 gives
    // `PlayForward`, -1 gives `PlayBack`.
    if (speed == 0)
        return mAnimationStatue::Stop;
    return speed > 0 ? mAnimationStatue::PlayForward : mAnimationStatue::PlayBack;
}

// The speed is set first, so the state already starts with the wanted direction.
void AnimatorHelper::play(std::string_view state, float speed, std::optional<float> from) {
    mAnimator->setFloat(speedParameter, speed);
    mAnimator->play(state, from);
}

} // namespace scrapline::CommonWorkFlow
