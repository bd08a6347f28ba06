/*
 * Starts the animator each time the component is enabled and deactivates the object when the clip
 * reports its end or the component is disabled. Enabling only restarts the animation; showing the
 * object again is up to the caller.
 */
#include "framework/Animator_Effect_hide.h"

#include "engine/scene/Description.h"

namespace scrapline::inline CommonWorkFlow {

void Animator_Effect_hide::describe(Description& description) {
    Component::describe(description);
    description.method("OnAnimatonFinish", [this] { OnAnimatonFinish(); });
}

void Animator_Effect_hide::OnCreate() {
    mAnim = bind<Animator>();
}

void Animator_Effect_hide::OnEnable() {
    mAnim->play({});
}

void Animator_Effect_hide::OnDisable() {
    OnAnimatonFinish();
}

void Animator_Effect_hide::OnAnimatonFinish() {
    object()->active(false);
}

} // namespace scrapline::CommonWorkFlow
