#pragma once

#include "engine/animation/Curve.h"
#include "engine/ui/Pointer.h"

namespace scrapline::inline VornFrame {

/// Shrinks a target along one curve while its object is pressed, and grows it back along another after the release.
/// Its public fields are stored.
class ObservablePointerDownScaleTrigger : public Component, public PointerHandler {
public:
    void describe(Description& description) override;
    void OnCreate() override { rest(); }
    void OnEnable() override { rest(); }
    void OnDisable() override { rest(); }
    void OnFrame() override;
    bool handles(PointerEventType type) const override;
    void OnPointer(const PointerEvent& event) override;

    Ref<SceneObject> targetTran;
    /// Sampled at times from 0 to 1.
    Curve PointUpCurve, PointDownCurve;
    /// The scales at curve value 1 of the press and of the release, and at rest.
    Vec2 PointDownScaleMin{0.9f}, PointUpScaleMax{1}, PointUpScaleNormal{1};
    /// Curve time per second.
    float speedDown = 1, speedUp = 1;

private:
    void rest();
    void scaleTarget(Vec2 scale);

    bool isDown = false, isUp = false;
    Vec2 currentUpScale{0};
    float downCountTime = 0, upCountTime = 0;
};

} // namespace scrapline::VornFrame
