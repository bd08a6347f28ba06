#include "ui/main/MainScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

void registerMainScreenComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace scrapline
