#pragma once

#include "presentation/StyledTweener.h"

namespace scrapline {

/// Changes its object's local scale; a `Once` play ignores the time scale. Stored: "formScale", "toScale", "animTime".
class QuibTweenScale : public StyledTweener<Vec3> {
public:
    void describe(Description& description) override;
    /// Its own object unless another is set.
    SceneObject* myTransform() const { return tr ? tr.get() : object(); }
    void myTransform(SceneObject* target) { tr = target; }
    Vec3 Scale() const { return myTransform()->localScale(); }

    Vec3 formScale{0}, toScale{0};
    /// Seconds.
    float animTime = 1;

protected:
    Play forwardPlay() const override { return {formScale, toScale, animTime}; }
    Vec3 value() override { return Scale(); }
    void value(Vec3 scale) override { myTransform()->localScale(scale); }
    Tween tweenTo(Vec3 end, float seconds, Leg leg) override;
    void StartValue() override { formScale = Scale(); }
    void EndValue() override { toScale = Scale(); }

private:
    Ref<SceneObject> tr;
};

} // namespace scrapline
