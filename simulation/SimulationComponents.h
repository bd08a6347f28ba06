#pragma once

namespace scrapline {

class ComponentRegistry;

/// Lets templates name the components of simulation/.
void registerSimulationComponents(ComponentRegistry& registry);

} // namespace scrapline
