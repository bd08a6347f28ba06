#pragma once

namespace scrapline {

class ComponentRegistry;

/// Lets templates name the components of data/.
void registerDataComponents(ComponentRegistry& registry);

} // namespace scrapline
