#pragma once

#include "engine/animation/Animator.h"

namespace scrapline::inline CommonWorkFlow {

/// Plays the effect of the animator on its object whenever it is shown. The effect's clip ends by calling
/// "OnAnimatonFinish", which hides the object; so does disabling the component.
class Animator_Effect_hide : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAnimatonFinish();

private:
    Ref<Animator> mAnim;
};

} // namespace scrapline::CommonWorkFlow
