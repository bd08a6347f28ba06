#pragma once

namespace scrapline {

class ComponentRegistry;

/// Lets templates name the components of framework/.
void registerFrameworkComponents(ComponentRegistry& registry);

} // namespace scrapline
