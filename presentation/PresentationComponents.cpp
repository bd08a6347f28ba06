#include "presentation/PresentationComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

void registerPresentationComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace scrapline
