#include "ui/panels/PanelComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

void registerPanelComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace scrapline
