/*
 * Fills one registry with the components of all the game's layers and builds the engine settings
 * around it.
 */
#include "app/Game.h"

#include "data/DataComponents.h"
#include "framework/FrameworkComponents.h"
#include "presentation/PresentationComponents.h"
#include "services/ServicesComponents.h"
#include "simulation/SimulationComponents.h"
#include "ui/main/MainScreenComponents.h"
#include "ui/panels/PanelComponents.h"

namespace scrapline {

// A new group of components needs its call here, as `gameSettings` fills the registry through this
// function alone.
void registerGameComponents(ComponentRegistry& registry) {
    registerPresentationComponents(registry);
    registerFrameworkComponents(registry);
    registerDataComponents(registry);
    registerServicesComponents(registry);
    registerSimulationComponents(registry);
    registerPanelComponents(registry);
    registerMainScreenComponents(registry);
}

EngineSettings gameSettings() {
    EngineSettings settings;
    settings.resourceFolders = {SCRAPLINE_BAKED, SCRAPLINE_RESOURCES};
    registerGameComponents(settings.components);
    return settings;
}

} // namespace scrapline
