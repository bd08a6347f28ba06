#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

class QuibTweenSpriteAlpha;

/// The two points at which the map looks for jams, and their warning signs: 0 for cars, 1 for pieces.
class WarningLines : public Component {
public:
    void OnCreate() override;

    /// Flashes a sign, which fades two seconds after the last call.
    void ShowWarningEffect(int index);
    /// Fades a sign after `duration` seconds, in place of any fade that is waiting.
    void HideWarningEffect(int index, float duration);

    Vec3 MWarningPoint0() const { return _mWarningPoint0; }
    void MWarningPoint0(Vec3 point) { _mWarningPoint0 = point; }
    Vec3 MWarningPoint1() const { return _mWarningPoint1; }
    void MWarningPoint1(Vec3 point) { _mWarningPoint1 = point; }

private:
    QuibTweenSpriteAlpha* sign(int index) const { return index == 0 ? _mspriteRenderer0 : _mspriteRenderer1; }

    Vec3 _mWarningPoint0{0}, _mWarningPoint1{0};
    Ref<QuibTweenSpriteAlpha> _mspriteRenderer0, _mspriteRenderer1;
};

} // namespace scrapline
