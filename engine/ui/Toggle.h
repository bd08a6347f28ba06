#pragma once

#include "engine/ui/Button.h"

namespace scrapline {

class Toggle;

/// Keeps at most one of its toggles on. Pressing the one that is on leaves it on and raises its event again.
class ToggleGroup : public Component {
    friend class Toggle;
    std::vector<Ref<Toggle>> _members;
};

/// Stored: "isOn", "graphic" (the object shown while it is on), "group".
class Toggle : public Selectable {
public:
    void describe(Description& description) override;
    void OnAfterLoad() override;
    void OnCreate() override { show(); }
    void OnPointer(const PointerEvent& event) override;

    bool isOn() const { return _isOn; }
    /// A change raises `onValueChanged`, after the rest of its group has been turned off.
    void isOn(bool on);

    Event<bool> onValueChanged;

private:
    void show();

    bool _isOn = false;
    Ref<SceneObject> _graphic;
    Ref<ToggleGroup> _group;
};

} // namespace scrapline
