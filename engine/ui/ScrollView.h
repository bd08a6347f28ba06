#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"

namespace scrapline {

/// Moves a content rectangle within its parent's (the view itself, or a viewport below it) by drag and wheel, with
/// inertia, on unscaled time.
/// Stored: "content", "horizontal" (false), "vertical" (true), "movement" ("Elastic", "Clamped"), "decelerationRate",
/// "wheelStep" (canvas units a notch).
class ScrollView : public Component, public PointerHandler {
public:
    void describe(Description& description) override;
    void OnAfterLoad() override;
    void OnCreate() override;
    void OnDisable() override;
    bool handles(PointerEventType type) const override;
    void OnPointer(const PointerEvent& event) override;

    SceneObject* content() const { return _content; }
    /// Canvas units per second; exactly zero at rest.
    Vec2 velocity() const;
    void stopMovement();
    /// From (0, 0), showing the content's lower left, to (1, 1).
    Vec2 normalizedPosition() const;
    void normalizedPosition(Vec2 position);

    /// After `OnAfterFrame` of a frame in which the content moved, by whatever means; with the normalised position.
    Event<Vec2> onValueChanged;

    /// For the `UiSystem`.
    void update();

private:
    enum class Movement { Elastic, Clamped };
    /// The anchored positions between which the content rests on one axis.
    struct Travel {
        float low, high, viewLength;
        float nearest(float position) const;
    };

    bool scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    Travel travel(int axis) const;
    void dragBy(Vec2 distance);
    float glide(int axis, float position, float seconds);

    Ref<SceneObject> _content;
    bool _horizontal = false, _vertical = true;
    Movement _movement = Movement::Elastic;
    /// What is left of the speed after a second.
    float _decelerationRate = 0.135f;
    float _wheelStep = 180;

    bool _dragging = false;
    Vec2 _velocity{0}, _wheelLeft{0}, _draggedThisFrame{0}, _reportedPosition{0};
};

} // namespace scrapline
