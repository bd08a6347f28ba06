#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"

namespace scrapline {

/// Moves a content rectangle within its own by drag and wheel, with inertia.
/// Stored: "content", "horizontal" (false), "vertical" (true), "movement" ("Elastic", "Clamped"), "decelerationRate",
/// "wheelStep" (canvas units a notch).
class ScrollView : public Component, public PointerHandler {
public:
    void describe(Description& description) override;
    bool handles(PointerEventType type) const override;
    void OnPointer(const PointerEvent& event) override;

    SceneObject* content() const;
    /// Canvas units per second; exactly zero at rest.
    Vec2 velocity() const;
    void stopMovement();
    /// From (0, 0), showing the content's lower left, to (1, 1).
    Vec2 normalizedPosition() const;
    void normalizedPosition(Vec2 position);

    /// After `OnAfterFrame` of a frame in which the content moved, by whatever means; with the normalised position.
    Event<Vec2> onValueChanged;
};

} // namespace scrapline
