/*
 * Declares one registration function per engine area, each adding to the registry that the caller
 * passes in.
 */
#pragma once

namespace scrapline {

class ComponentRegistry;

void registerAnimationComponents(ComponentRegistry& registry);
void registerPhysicsComponents(ComponentRegistry& registry);
void registerRenderComponents(ComponentRegistry& registry);
void registerUiComponents(ComponentRegistry& registry);

} // namespace scrapline
