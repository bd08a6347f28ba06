#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

void registerFrameworkComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace scrapline
