/*
 * Enters the UI component types in the registry it is given, each under a string equal to its
 * class name. The strings are literals, so renaming a class does not change its registered name.
 * `CanvasGroup`, `RectMask`, `Selectable` and `ToggleGroup` have no include named after them; they
 * arrive through the other headers.
 */
#include "engine/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace scrapline {

void registerUiComponents(ComponentRegistry& registry) {
    registry.add<Button>("Button");
    registry.add<Canvas>("Canvas");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<EventTrigger>("EventTrigger");
    registry.add<GridLayout>("GridLayout");
    registry.add<Image>("Image");
    registry.add<InputField>("InputField");
    registry.add<RectMask>("RectMask");
    registry.add<ScrollView>("ScrollView");
    registry.add<Selectable>("Selectable");
    registry.add<Slider>("Slider");
    registry.add<Text>("Text");
    registry.add<Toggle>("Toggle");
    registry.add<ToggleGroup>("ToggleGroup");
}

} // namespace scrapline
