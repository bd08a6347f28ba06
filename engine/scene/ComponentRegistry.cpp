/*
 * Makes components by their registered names.
 */
#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

std::unique_ptr<Component> ComponentRegistry::make(std::string_view name) const {
    const auto entry = _makers.find(name);
    if (entry == _makers.end())
        return nullptr;
    std::unique_ptr<Component> component = entry->second();
    // Takes the map's key, not `name`, whose text may be gone sooner than the component.
    component->_typeName = entry->first;
    return component;
}

} // namespace scrapline
