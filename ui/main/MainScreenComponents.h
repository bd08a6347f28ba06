#pragma once

namespace scrapline {

class ComponentRegistry;

/// Lets templates name the components of ui/main/.
void registerMainScreenComponents(ComponentRegistry& registry);

} // namespace scrapline
