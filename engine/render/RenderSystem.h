#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/render/Picture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scrapline {

class Atlas;
class Batch;
class Painter;
class Renderer;
class SceneObject;

/// Draws the scene through the main camera. It touches OpenGL ES only when asked to draw, and then needs a current
/// context, which has to outlive it.
class RenderSystem : public Service<RenderSystem> {
public:
    /// From back to front.
    explicit RenderSystem(std::vector<std::string> sortingLayers);
    ~RenderSystem();

    /// Moves particles and trails on; once a frame, drawn or not.
    void update();
    /// Into the window, at its real resolution, letterboxed to the screen's shape.
    void draw(int windowWidth, int windowHeight);
    /// The scene as it stands, at the screen's size.
    Picture capture();
    /// Of the last drawing.
    int drawCalls() const;
    /// What is drawn over the scene, in screen pixels from the lower left, by something outside it; empty for nothing.
    void overlay(std::function<void(Painter&)> draw) { _overlay = std::move(draw); }

private:
    friend class Renderer;

    struct Queued {
        int layer, order;
        Renderer* renderer;
    };

    /// Into that part of the bound framebuffer.
    void drawScene(int x, int y, int width, int height);
    void queueVisible(const SceneObject& object, Rect view);
    int layerOf(Renderer& renderer) const;

    std::vector<std::string> _sortingLayers;
    std::vector<Ref<Renderer>> _advancing;
    std::vector<Queued> _queue;
    std::unique_ptr<Atlas> _atlas;
    std::unique_ptr<Batch> _batch;
    std::function<void(Painter&)> _overlay;
};

} // namespace scrapline
