#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Pointer.h"
#include "framework/BaseView.h"

namespace scrapline {

class Canvas;
class Image;

/// The tutorial's spotlight: darkens the screen but for a hole that closes in on one widget, points the hand at that
/// widget, and lets only presses on it through.
class CircleGuidanceController : public BaseView, public RaycastFilter {
public:
    void OnCreate() override;
    void OnFrame() override;
    bool IsRaycastLocationValid(Vec2 sp, Camera* eventCamera) override;

    /// Aims at a widget; the hole starts as large as the screen.
    void InitTargetSize(Image* image);
    Image* targetImage() const;
    void targetImage(Image* target);
    void SetTargetImage(Image* target) { targetImage(target); }
    /// Whether the pointer was outside the hole when it was last tested.
    bool IsonTargetImage() const { return _isOutOfTargetImage; }
    /// Lets the hole close in again.
    void UpdateNewPlayerState() { OpenAnimation = true; }
    static Vec2 WorldToCanvasPos(const Canvas* canvas, Vec2 world);

    /// Runs at the first press inside the hole after each aiming. Without it, that press closes the spotlight.
    Callback hasClick;

private:
    void shrinkHole();

    MaterialPtr _material;
    Ref<Image> _targetImage;
    /// In canvas units.
    float _radius = 0, _currentRadius = 0, _shrinkVelocity = 0;
    bool _isOutOfTargetImage = false;
    /// The hole has been pressed since the last aiming.
    bool isTouch = false;
    /// The hole is still closing in.
    bool OpenAnimation = false;
};

} // namespace scrapline
