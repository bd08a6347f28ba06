/*
 * Turns a play (two ends and a duration) into one or more tweens, according to the style. Both
 * directions share this path, since a reverse play is the forward one with its ends swapped.
 * Styles with several legs go on by starting the next leg when the previous one completes.
 */
#include "presentation/StyledTweener.h"

namespace scrapline {

template <class T>
void StyledTweener<T>::PlayForward() {
    // Set before the play starts, because Des may read it.
    Forward = true;
    StyleFunction(forwardPlay());
}

template <class T>
void StyledTweener<T>::PlayReverse() {
    Forward = false;
    StyleFunction(forwardPlay().reversed());
}

template <class T>
Tween StyledTweener<T>::tweenTo(T end, float seconds, Leg /*leg*/) {
    return Tween::between(this, value(), end, seconds, [this](T next) { value(next); });
}

template <class T>
void StyledTweener<T>::StyleFunction(const Play& play) {
    if (!hasTarget())
        return Des();
    switch (style) {
    case Style::Once: return One(play);
    case Style::Loop: return Loop(play);
    case Style::Repeatedly: return Repeatedly(play);
    case Style::PingPong: return PingPong(play);
    }
}

template <class T>
void StyledTweener<T>::One(const Play& play) {
    value(play.from);
    // Of the four styles, this alone reports completion.
    startLeg(play, Leg::Once).onComplete([this] { completePlay(); });
}

template <class T>
void StyledTweener<T>::Loop(const Play& play) {
    // Jumps back to the start on each round: 0 to 1, then 0 to 1 again.
    value(play.from);
    startLeg(play, Leg::Outward).onComplete([this, play] { Loop(play); });
}

template <class T>
void StyledTweener<T>::Repeatedly(const Play& play) {
    value(play.from);
    // The return leg has no completion callback, so the play ends there: 0 to 1 to 0.
    startLeg(play, Leg::Outward).onComplete([this, play] { startLeg(play.reversed(), Leg::Return); });
}

template <class T>
void StyledTweener<T>::PingPong(const Play& play) {
    // Sets no start value: the first leg leaves from the present one, and later legs from where
    // the last ended.
    startLeg(play, Leg::Outward).onComplete([this, play] { PingPong(play.reversed()); });
}

template <class T>
Tween StyledTweener<T>::startLeg(const Play& play, Leg leg) {
    const Tween tween = tweenTo(play.to, play.seconds, leg);
    SetingTweener(tween);
    return tween;
}

// The header declares these as extern templates and the bodies are only here, so another value
// type needs a line in both places.
template class StyledTweener<float>;
template class StyledTweener<Vec3>;
template class StyledTweener<Color>;

} // namespace scrapline
