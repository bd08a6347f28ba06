#pragma once

#include "engine/Engine.h"

namespace scrapline {

/// Adds every component of the game.
void registerGameComponents(ComponentRegistry& registry);

/// Settings with the game's components and resources; the caller adds the data folder, the device and the Java side.
EngineSettings gameSettings();

} // namespace scrapline
