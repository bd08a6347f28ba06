#include "ui/panels/AnimatedPanel.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"

namespace scrapline {

void AnimatedPanel::OnEnter() {
    BaseView::OnEnter();
    if (!_openClip.empty())
        clips()->play(_openClip);
}

void AnimatedPanel::OnExit() {
    clips()->play(_closeClip);
}

Animation* AnimatedPanel::clips() const {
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
