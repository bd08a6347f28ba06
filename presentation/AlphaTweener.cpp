/*
 * Reads and writes only the alpha of the target renderer's colour; without a renderer a read gives
 * 0 and a write does nothing.
 */
#include "presentation/AlphaTweener.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"

namespace scrapline {

void AlphaTweener::describe(Description& description) {
    BaseTweener::describe(description);
    description.field("StartAlpha", StartAlpha);
    description.field("EndAlpha", EndAlpha);
    description.field("durtion", durtion);
}

float AlphaTweener::GetAlpha() {
    const Renderer* renderer = target();
    return renderer ? renderer->color().a : 0;
}

void AlphaTweener::value(float alpha) {
    if (Renderer* renderer = target())
        renderer->color(renderer->color().withAlpha(alpha));
}

void AlphaTweener::StartValue() {
    // Both ends start at the current alpha. Without a renderer the stored values stay, rather than
    // being overwritten with 0.
    if (target())
        StartAlpha = EndAlpha = GetAlpha();
}

} // namespace scrapline
