/*
 * Ties a panel's entering and leaving to clips of its own Animation, and supplies two small
 * helpers for buttons.
 */
#include "ui/panels/AnimatedPanel.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"

namespace scrapline {

void AnimatedPanel::OnEnter() {
    BaseView::OnEnter();
    // An empty name skips the opening clip; the closing one has no such test, so it must name a
    // clip.
    if (!_openClip.empty())
        animtions()->play(_openClip);
}

void AnimatedPanel::OnExit() {
    animtions()->play(_closeClip);
}

Animation* AnimatedPanel::animtions() const {
    return bind<Animation>();
}

Button* bindButton(Component* owner, std::string_view path, std::function<void()> action) {
    Button* button = owner->bind<Button>(path);
    button->onClick.add(owner, std::move(action));
    return button;
}

void playPressClip(Button* button) {
    button->bind<Animation>()->play();
}

} // namespace scrapline
