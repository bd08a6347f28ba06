/*
 * Collects polygons in drawing order and, on `flush`, draws them without the parts that later
 * opaque rectangles hide. `begin` sets the viewport that `cover` and the drawing rely on, `use`
 * chooses the setting for the shapes that follow, and `add` and `cover` only record. Shapes in a
 * row with equal settings form a run, which takes one draw call at most. Each shape remembers how
 * many covers came before it, so only those added after it can cut it.
 */
#include "engine/render/Batch.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Program.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <cstddef>

namespace scrapline {
namespace {

/// The shaders' clock starts again after this many seconds, before a float grows too coarse for smooth motion.
constexpr double clockPeriod = 3600;
/// As a fraction of the viewport. Behind less, the triangles that a cut adds cost more than the pixels it saves.
constexpr float smallestCover = 0.01f;
/// In pixels.
constexpr float rounding = 0.01f;

// Clamped first, as a value outside 0 to 1 would wrap round in a byte.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lrint(clamp01(value) * 255));
}

void attribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Only bytes are normalised, so a colour byte of 255 reaches the shader as 1. The offset
    // counts from the start of the bound corner buffer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Batch::Corner),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void fill(GLenum buffer, const std::vector<T>& items) {
    // This replaces the whole store, so the driver need not wait for earlier draws that still read
    // the old one.
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

} // namespace

Batch::Batch() {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_cornerBuffer);
    glGenBuffers(1, &_indexBuffer);
    // The layout is bound first because it records the index buffer and the attributes set after
    // it. `drawTriangles` binds none of these again and relies on them staying bound.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    attribute(0, 2, GL_FLOAT, offsetof(Corner, position));
    attribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
    attribute(3, 1, GL_FLOAT, offsetof(Corner, grey));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Batch::~Batch() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_cornerBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void Batch::begin(Vec2 viewport) {
    _viewport = viewport;
    _setting = {};
    _drawCalls = 0;
}

void Batch::use(const Setting& setting) {
    _setting = setting;
}

void Batch::add(const Polygon& polygon, bool grey) {
    if (polygon.count < 3)
        return;
    // Settings A, A, B make two runs, ending at shapes 2 and 3.
    if (_runs.empty() || _runs.back().setting != _setting)
        _runs.push_back({_setting});
    _shapes.push_back({polygon, grey, _covers.size()});
    _runs.back().end = _shapes.size();
}

void Batch::cover(Rect pixels) {
    // Along the edges of pixels, so that a cut leaves each of them whole on one side.
    const Rect inner = Rect::between(glm::ceil(pixels.min() - rounding), glm::floor(pixels.max() + rounding));
    // In a viewport of 1920 by 1080 a cover needs about 20736 pixels, such as 144 by 144.
    if (inner.width > 0 && inner.width * inner.height >= _viewport.x * _viewport.y * smallestCover)
        _covers.push_back(inner);
}

void Batch::flush() {
    std::size_t next = 0;
    for (const Run& run : _runs) {
        // `next` carries on from run to run, as the shapes of all runs lie in one list. A run that
        // is wholly hidden leaves no indices and costs no draw call.
        for (; next < run.end; ++next)
            addUncovered(_shapes[next].polygon, _shapes[next].grey, _shapes[next].firstCover);
        if (!_indices.empty())
            drawTriangles(run.setting);
        _corners.clear();
        _indices.clear();
    }
    _shapes.clear();
    _runs.clear();
    _covers.clear();
}

void Batch::addUncovered(Polygon polygon, bool grey, std::size_t firstCover) {
    if (polygon.count < 3)
        return;
    const Rect reach = polygon.bounds();
    // Pieces are tested only against the covers after the one that cut them, so the recursion ends
    // with the list.
    std::size_t index = firstCover;
    while (index < _covers.size() && !_covers[index].overlaps(reach))
        ++index;
    if (index == _covers.size())
        return addTriangles(polygon, grey);

    // What lies below, above, left and right of the cover is split off in turn; the rest is hidden.
    const auto splitOff = [&](int axis, float limit, float side) {
        // The outer piece goes on to the remaining covers, and `polygon` keeps the inner side for
        // the next cut.
        Polygon outside = polygon;
        outside.cut(axis, limit, side);
        addUncovered(outside, grey, index + 1);
        polygon.cut(axis, limit, -side);
    };
    const Rect hidden = _covers[index];
    // Above and below go first, so those pieces keep the full width. A cover of 10 by 10 in the
    // middle of a 30 by 30 square leaves two pieces of 30 by 10 and two of 10 by 10.
    for (const int axis : {1, 0}) {
        if (reach.min()[axis] < hidden.min()[axis])
            splitOff(axis, hidden.min()[axis], -1);
        if (reach.max()[axis] > hidden.max()[axis])
            splitOff(axis, hidden.max()[axis], 1);
    }
}

void Batch::addTriangles(const Polygon& polygon, bool grey) {
    const auto first = static_cast<std::uint32_t>(_corners.size());
    for (int index = 0; index < polygon.count; ++index) {
        const auto& [position, uv, color] = polygon.corners[index];
        _corners.push_back(
            {position, uv, {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)}, grey ? 1.0f : 0.0f});
    }
    // A fan round the first corner, which needs a convex polygon: four corners from index 8 give
    // 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t corner = first + 2; corner < _corners.size(); ++corner)
        _indices.insert(_indices.end(), {first, corner - 1, corner});
}

void Batch::drawTriangles(const Setting& setting) {
    const Program& program = programFor(setting.material);
    // Without a usable program the run is skipped and not counted.
    if (!program.use())
        return;
    program.set("viewport", {_viewport, 0, 0});
    if (setting.material) {
        // The shader gets the inverse, to go from pixels back to the sprite's own space.
        const Affine toLocal = setting.toPixels.inverse();
        program.set("localAxes", {toLocal.xAxis, toLocal.yAxis});
        program.set("localOrigin", {toLocal.origin, 0, 0});
        program.set("spriteRegion", {setting.region.origin, setting.region.extent});
        program.set("spriteSize", {setting.spriteSize, 0, 0});
        program.set("time", {std::fmod(Time::elapsed(), clockPeriod), 0, 0, 0});
        program.setParameters(*setting.material);
    }
    fill(GL_ARRAY_BUFFER, _corners);
    fill(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_drawCalls;
}

const Program& Batch::programFor(const Material* material) {
    const Shader* shader = material ? material->shader() : nullptr;
    // Programs are made on first use and kept, one for each shader, so materials that share a
    // shader share its program and their parameters are set again for each draw. Null is the key
    // of the default one.
    std::unique_ptr<Program>& program = _programs[shader];
    if (!program)
        program = shader ? std::make_unique<Program>(shader->name(), shader->source())
                         : std::make_unique<Program>("Sprites/Default",
                                                     Resources::text("Shaders/Sprites/Default", ".frag").value_or(""));
    return *program;
}

} // namespace scrapline
