/*
 * Enters the camera and the drawing components in the registry. The names are plain strings, so
 * renaming a class leaves its registered name unchanged until the string is edited too.
 */
#include "engine/EngineComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace scrapline {

void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<TrailRenderer>("TrailRenderer");
}

} // namespace scrapline
