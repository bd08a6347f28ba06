#include "services/ServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

void registerServicesComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace scrapline
