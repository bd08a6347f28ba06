#pragma once

#include "engine/ui/Button.h"

namespace scrapline {

/// Keeps at most one of its toggles on. Pressing the one that is on leaves it on and raises its event again.
class ToggleGroup : public Component {};

/// Stored: "isOn", "graphic" (the object shown while it is on), "group".
class Toggle : public Selectable {
public:
    void describe(Description& description) override;
    void OnPointer(const PointerEvent& event) override;

    bool isOn() const;
    /// A change raises `onValueChanged`, after the rest of its group has been turned off.
    void isOn(bool on);

    Event<bool> onValueChanged;
};

} // namespace scrapline
