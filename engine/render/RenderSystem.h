#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace scrapline {

/// Rows of RGBA bytes from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    /// Empty when the file cannot be read.
    static Picture readPng(const std::string& file);
    bool writePng(const std::string& file) const;
};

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
};

} // namespace scrapline
