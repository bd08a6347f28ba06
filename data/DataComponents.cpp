#include "data/DataComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

void registerDataComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace scrapline
