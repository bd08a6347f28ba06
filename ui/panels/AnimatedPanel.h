#pragma once

#include "framework/BaseView.h"

#include <functional>
#include <string_view>

namespace scrapline {

class Animation;
class Button;

/// A panel that plays one clip of its own `Animation` when it is entered and another when it is left.
/// The second has to end by calling "OnAnimationEnd".
class AnimatedPanel : public BaseView {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    /// The names are literals. With an empty `openClip` the panel plays its own when it sees fit.
    AnimatedPanel(std::string_view openClip, std::string_view closeClip) : _openClip(openClip), _closeClip(closeClip) {}

    /// The player of the panel's own clips.
    Animation* animtions() const;
    std::string_view closeClip() const { return _closeClip; }

private:
    std::string_view _openClip, _closeClip;
};

/// Binds the button at a child path of `owner` and has its clicks run `action`.
Button* bindButton(Component* owner, std::string_view path, std::function<void()> action);
/// Plays the default clip of the button's own `Animation`.
void playPressClip(Button* button);

} // namespace scrapline
