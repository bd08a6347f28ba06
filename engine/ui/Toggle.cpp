/*
 * Flips a flag on a click and shows or hides an object to match. Toggles join their group's list
 * on loading, and switching one on switches the others off through the same setter.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Description.h"

namespace scrapline {

void Toggle::describe(Description& description) {
    Selectable::describe(description);
    description.field("isOn", _isOn);
    description.field("graphic", _graphic);
    description.field("group", _group);
}

void Toggle::OnAfterLoad() {
    if (_group)
        _group->_members.emplace_back(this);
}

void Toggle::OnPointer(const PointerEvent& event) {
    if (event.type != PointerEventType::Click || !interactable())
        return;
    if (_isOn && _group)
        onValueChanged.invoke(true);
    else
        isOn(!_isOn);
}

void Toggle::isOn(bool on) {
    if (on == _isOn)
        return;
    // Set before the others are told, so a listener that asks for the same state again returns at
    // once.
    _isOn = on;
    show();
    if (on && _group)
        for (Toggle* other : std::vector(_group->_members))
            if (other && other != this)
                other->isOn(false);
    onValueChanged.invoke(on);
}

void Toggle::show() {
    if (_graphic)
        _graphic->active(_isOn);
}

} // namespace scrapline
