/*
 * Supplies the image for the alpha fade, looked up on first use unless one was set. When a play
 * has no target, Des passes the settings and the direction on to a text fade.
 */
#include "presentation/QuibTweenAlpha.h"

#include "engine/ui/Image.h"
#include "presentation/QuibTweenTextAlpha.h"

namespace scrapline {

Image* QuibTweenAlpha::sprite() {
    if (!_sprite)
        _sprite = get<Image>();
    return _sprite;
}

void QuibTweenAlpha::sprite(Image* image) {
    _sprite = image;
}

Renderer* QuibTweenAlpha::target() {
    return sprite();
}

void QuibTweenAlpha::Des() {
    constexpr float secondsLeft = 1;
    get<QuibTweenAlpha>()->destroy(secondsLeft);

    auto* successor = object()->add<QuibTweenTextAlpha>();
    successor->StartAlpha = StartAlpha;
    successor->EndAlpha = EndAlpha;
    successor->durtion = durtion;
    successor->style = style;
    successor->IsStartRun = IsStartRun;
    // `Forward` was set by the play that led here, so the successor runs the same way.
    if (Forward)
        successor->PlayForward();
    else
        successor->PlayReverse();
}

} // namespace scrapline
