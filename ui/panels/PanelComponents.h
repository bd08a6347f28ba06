#pragma once

namespace scrapline {

class ComponentRegistry;

/// Lets templates name the components of ui/panels/.
void registerPanelComponents(ComponentRegistry& registry);

} // namespace scrapline
