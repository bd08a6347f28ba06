#pragma once

namespace scrapline {

class ComponentRegistry;

/// Lets templates name the components of presentation/.
void registerPresentationComponents(ComponentRegistry& registry);

} // namespace scrapline
