#include "simulation/SimulationComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

void registerSimulationComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace scrapline
