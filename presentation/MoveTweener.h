#pragma once

#include "presentation/StyledTweener.h"

namespace scrapline {

/// Moves or turns its object. A change of `MoveTime` counts from the next leg on. Stored: "Form", "To", "MoveTime".
class MoveTweener : public StyledTweener<Vec3> {
public:
    void describe(Description& description) override;
    SceneObject* myTransform() const { return object(); }

    Vec3 Form{0}, To{0};
    /// Seconds.
    float MoveTime = 1;

protected:
    Play forwardPlay() const override { return {Form, To, MoveTime}; }
    Tween tweenTo(Vec3 end, float seconds, Leg leg) override;
    void StartValue() override { Form = value(); }
    void EndValue() override { To = value(); }
};

} // namespace scrapline
