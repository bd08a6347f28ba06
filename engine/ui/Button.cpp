/*
 * Saves the settings of pressable widgets and turns a click into `onClick`.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Description.h"
#include "engine/ui/Image.h"

namespace scrapline {

void Selectable::describe(Description& description) {
    Component::describe(description);
    description.field("interactable", _interactable);
    description.field("pressScale", _pressScale);
}

// Does not ask `interactable()`: a disabled widget still receives its click, and `OnPointer` drops
// it there.
bool Selectable::handles(PointerEventType type) const {
    return type == PointerEventType::Click;
}

Image* Selectable::image() const {
    return get<Image>();
}

void Button::describe(Description& description) {
    Selectable::describe(description);
    description.field("onClick", onClick);
}

void Button::OnPointer(const PointerEvent& event) {
    if (event.type == PointerEventType::Click && interactable())
        onClick.invoke();
}

} // namespace scrapline
