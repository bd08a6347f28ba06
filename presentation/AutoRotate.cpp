#include "presentation/AutoRotate.h"

#include "engine/core/Time.h"
#include "engine/scene/Description.h"

namespace scrapline {

void AutoRotate::describe(Description& description) {
    Component::describe(description);
    description.field("speed", speed);
}

void AutoRotate::OnFrame() {
    // Wrapped, or the angle would lose its precision over the hours.
    object()->localRotation(std::fmod(object()->localRotation() + speed * Time::deltaTime(), 360.0f));
}

} // namespace scrapline
