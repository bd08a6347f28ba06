#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace scrapline {

class SpriteRenderer;

/// The press: two jaws that close and open, one step per logic frame.
/// Stored: "_curves", which maps the stroke's time to how far open the jaws are.
class MotionClip : public Component {
public:
    static constexpr std::string_view loopKey = "LoopMotionClip";

    void describe(Description& description) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    /// One step, which schedules the next.
    void LoopMotionClip();
    /// Schedules a step under `loopKey`.
    void scheduleStep(float seconds);
    /// Lays the jaws and their housings out for `Size`.
    void SetingMotionClip();
    void OnEditorBtnClick() { SetingMotionClip(); }
    void SetTranObj(SceneObject* tran, bool isRight);

    void SetColorAlpha(float _apl);
    void SetColorNormal();
    void SetColorYellow();

    float Size = 1;
    /// Hundredths of a stroke per step.
    float Speed = 2;
    /// The stroke's time is falling.
    bool isClose = false;
    /// One vibration is due when the press next holds.
    bool isShark = false;
    /// Cars at or below it can be crushed.
    Ref<SceneObject> ClipPoint;

private:
    void advanceStroke();
    void placeJaws();
    void paintGlow(Color color);

    /// The jaws' planes stand this far from the middle at the curve's values 1 and 0.
    float mMaxWidthClipSize = 4.6f, mMinWidthClipSize = 2.6f;
    /// How much further out they stand per unit of size above 1.
    float Kvalue = 2.33f;
    Curve _curves;
    /// Left and right.
    Ref<SceneObject> ClipPlaneTran, ClipPlaneTran1, pressBody, pressBody2;
    /// The stroke's time, from 0 to 1.
    float indexFrame = 0;
    /// Where the left plane stands in the world; the right one mirrors it.
    Vec3 tempVec{0};
    Ref<SpriteRenderer> GlowSprite0, GlowSprite1;
};

} // namespace scrapline
