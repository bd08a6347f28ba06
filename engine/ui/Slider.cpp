/*
 * Clamps a value and mirrors it in an image's fill amount; a loaded value passes through the same
 * setter on creation.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Description.h"
#include "engine/ui/Image.h"

namespace scrapline {

void Slider::describe(Description& description) {
    Component::describe(description);
    description.field("value", _value);
    description.field("fill", _fill);
}

void Slider::value(float value) {
    _value = clamp01(value);
    if (_fill)
        _fill->fillAmount(_value);
}

} // namespace scrapline
