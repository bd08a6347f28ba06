/*
 * Registers DBManager under the name by which a template can ask for it.
 */
#include "data/DataComponents.h"

#include "data/DBManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

void registerDataComponents(ComponentRegistry& registry) {
    registry.add<DBManager>("DBManager");
}

} // namespace scrapline
