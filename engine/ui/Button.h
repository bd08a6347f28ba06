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
    void OnPointer(const PointerEvent& /*event*/) override {}
    std::optional<float> pressScale() const override { return _interactable ? _pressScale : 1; }

    bool interactable() const { return _interactable; }
    void interactable(bool on) { _interactable = on; }
    /// The image on its object.
    Image* image() const;

private:
    bool _interactable = true;
    float _pressScale = defaultPressScale;
};

/// Stored: "onClick".
class Button : public Selectable {
public:
    void describe(Description& description) override;
    void OnPointer(const PointerEvent& event) override;

    Event<> onClick;
};

} // namespace scrapline
