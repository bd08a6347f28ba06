/*
 * Adds the two components that play clips to the given registry, each under its class name.
 */
#include "engine/EngineComponents.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

void registerAnimationComponents(ComponentRegistry& registry) {
    registry.add<Animation>("Animation");
    registry.add<Animator>("Animator");
}

} // namespace scrapline
