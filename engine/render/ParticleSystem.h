#pragma once

#include "engine/render/Renderer.h"

namespace scrapline {

/// Emits and draws particles, in its object's own units; see docs/templates.md. Costs nothing while it has none.
class ParticleSystem : public Renderer {
public:
    void describe(Description& description) override;
    void draw(Painter& painter) override;

    /// Starts its emission from the beginning, and that of the systems below it.
    void play();
    /// Ends the emission, also below it; live particles play out.
    void stop();
    /// Emitting, or particles are still alive.
    bool isPlaying() const;
};

} // namespace scrapline
