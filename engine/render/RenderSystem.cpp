/*
 * Draws the scene from back to front: it walks the hierarchy, queues the renderers that may show,
 * sorts them by layer and order, and lets each draw into a shared batch that is flushed at the
 * end. The window and a capture share that path and differ in framebuffer and area. Atlas and
 * batch are made at the first drawing, not in the constructor, so that building the system needs
 * no OpenGL context. Advancing is separate: update goes through the renderers that enlisted
 * themselves and drops those that are finished or gone.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

namespace scrapline {
namespace {

/// Pictures are made for a screen 1080 pixels across. Up to this width, half of that detail is all that shows.
constexpr int widestHalfDetail = 620;

void clearTo(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

RenderSystem::RenderSystem(std::vector<std::string> sortingLayers) : _sortingLayers(std::move(sortingLayers)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::update() {
    std::erase_if(_advancing, [](const Ref<Renderer>& renderer) {
        // The flag takes the result of advance, so a renderer that leaves the list can enlist
        // again through startAdvancing.
        if (renderer)
            renderer->_advancing = renderer->advance(Time::deltaTime());
        return !renderer || !renderer->_advancing;
    });
}

void RenderSystem::draw(int windowWidth, int windowHeight) {
    const Rect area = Letterbox({windowWidth, windowHeight}).area();
    const glm::ivec2 corner(area.min()), size(area.size());
    if (size != glm::ivec2(windowWidth, windowHeight)) {
        // Clearing ignores the viewport but obeys the scissor, so the bars are blackened first and
        // the scissor then keeps the scene's own clear inside the area.
        clearTo({0, 0, 0});
        glScissor(corner.x, corner.y, size.x, size.y);
        glEnable(GL_SCISSOR_TEST);
    }
    drawScene(corner.x, corner.y, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
}

Picture RenderSystem::capture() {
    Picture picture = Picture::blank(Device::screenWidth(), Device::screenHeight());
    GLuint target = 0, pixels = 0;
    glGenFramebuffers(1, &target);
    glGenRenderbuffers(1, &pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, picture.width, picture.height);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);

    drawScene(0, 0, picture.width, picture.height);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &pixels);
    // OpenGL returns the lowest row first, while a Picture starts at the top. With three rows, 0
    // and 2 trade places and 1 stays.
    for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.at(0, top), picture.at(0, top + 1), picture.at(0, bottom));
    return picture;
}

int RenderSystem::drawCalls() const {
    return _batch ? _batch->drawCalls() : 0;
}

void RenderSystem::drawScene(int x, int y, int width, int height) {
    const Camera* camera = Camera::main();
    if (!_batch)
        _batch = std::make_unique<Batch>();
    // It never goes back to less detail, so that dragging the window's edge does not load the pages again and again.
    if (const bool halved = std::min(width, height) <= widestHalfDetail; !_atlas || (_atlas->halved() && !halved)) {
        // The old pages are released before the new ones load, so the two sets do not take memory
        // at once.
        _atlas.reset();
        _atlas = std::make_unique<Atlas>(halved);
    }

    glViewport(x, y, width, height);
    clearTo(camera ? camera->background() : Color{0, 0, 0});
    _batch->begin({width, height});
    if (camera) {
        const Rect view = camera->view();
        _queue.clear();
        for (const auto& root : World::roots())
            queueVisible(*root, view);
        // Stability matters: renderers with equal layer and order keep the hierarchy order in
        // which they were queued.
        std::ranges::stable_sort(_queue, {},
                                 [](const Queued& queued) { return std::pair(queued.layer, queued.order); });

        Painter painter(*_atlas, *_batch, view, {width, height});
        for (const Queued& queued : _queue)
            queued.renderer->draw(painter);
    }
    if (_overlay) {
        Painter painter(*_atlas, *_batch, Rect::between(Vec2(0), {Device::screenWidth(), Device::screenHeight()}),
                        {width, height});
        _overlay(painter);
    }
    _batch->flush();
}

void RenderSystem::queueVisible(const SceneObject& object, Rect view) {
    if (!object.active())
        return;
    bool childrenAreDrawn = false;
    for (const auto& component : object.components())
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            // Asked even of a renderer that is not running or is out of view, so its children are
            // not queued separately in that case either.
            childrenAreDrawn |= renderer->drawsChildren();
            if (renderer->running() && renderer->mayShowIn(view))
                _queue.push_back({layerOf(*renderer), renderer->sortingOrder(), renderer});
        }
    if (!childrenAreDrawn)
        for (const auto& child : object.children())
            queueVisible(*child, view);
}

int RenderSystem::layerOf(Renderer& renderer) const {
    const auto layer = std::ranges::find(_sortingLayers, renderer.sortingLayer());
    if (layer != _sortingLayers.end())
        return static_cast<int>(layer - _sortingLayers.begin());
    // The renderer is moved to the backmost layer, so the next frame finds it and the error is not
    // logged again. Without configured layers, all share 0.
    if (!_sortingLayers.empty()) {
        Log::error(
            fmt::format("{}: there is no sorting layer \"{}\"", renderer.object()->path(), renderer.sortingLayer()));
        renderer.sortingLayer(_sortingLayers.front());
    }
    return 0;
}

} // namespace scrapline
