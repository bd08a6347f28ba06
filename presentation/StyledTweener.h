#pragma once

#include "presentation/BaseTweener.h"

namespace scrapline {

/// The four playing styles, for a value of type float, `Vec3` or `Color`.
template <class T>
class StyledTweener : public BaseTweener {
public:
    void PlayForward() override;
    void PlayReverse() override;

protected:
    struct Play {
        T from, to;
        float seconds;

        Play reversed() const { return {to, from, seconds}; }
    };
    /// Which tween of a play is being started.
    enum class Leg { Once, Outward, Return };

    /// The component's two ends and its duration.
    virtual Play forwardPlay() const = 0;
    virtual T value() = 0;
    virtual void value(T value) = 0;
    /// Whether there is something to animate; asked at every play.
    virtual bool hasTarget() { return true; }
    /// Runs in place of a play that has nothing to animate.
    virtual void Des() {}
    /// Starts one leg from the present value.
    virtual Tween tweenTo(T end, float seconds, Leg leg);

    /// The direction of the last play.
    bool Forward = true;

private:
    void StyleFunction(const Play& play);
    void One(const Play& play);
    void Loop(const Play& play);
    void Repeatedly(const Play& play);
    void PingPong(const Play& play);
    Tween startLeg(const Play& play, Leg leg);
};

extern template class StyledTweener<float>;
extern template class StyledTweener<Vec3>;
extern template class StyledTweener<Color>;

} // namespace scrapline
