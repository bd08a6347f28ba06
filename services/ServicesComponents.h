#pragma once

namespace scrapline {

class ComponentRegistry;

/// Lets templates name the components of services/.
void registerServicesComponents(ComponentRegistry& registry);

} // namespace scrapline
