#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"

namespace scrapline {

class Image;

/// A widget that a press selects. While it is not interactable it still catches presses, and ignores them.
/// Stored: "interactable", and "pressScale": how far it sinks while it is held, without touching its transform.
class Selectable : public Component, public PointerHandler {
public:
    void describe(Description& description) override;
    bool handles(PointerEventType type) const override;
    void OnPointer(const PointerEvent& event) override;

    bool interactable() const;
    void interactable(bool on);
    /// The image on its object.
    Image* image() const;
};

class Button : public Selectable {
public:
    void describe(Description& description) override;
    void OnPointer(const PointerEvent& event) override;

    Event<> onClick;
};

} // namespace scrapline
