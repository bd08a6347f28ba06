#pragma once

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Polygon.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace scrapline {

class Material;
class Program;
class Shader;

/// Polygons on their way to OpenGL. They go in one draw call for as long as the `Setting` stays the same, without the
/// parts that later, opaque ones cover: without a graphics card, filling pixels is nearly all that a frame costs.
class Batch {
public:
    struct Corner {
        Vec2 position, uv;
        std::array<std::uint8_t, 4> color;
        float grey;
    };
    /// What a shader with a program of its own is told. Left as it is, it stands for the default program.
    struct Setting {
        const Material* material = nullptr;
        Atlas::Region region;
        Vec2 spriteSize{1};
        Affine toPixels;

        bool operator==(const Setting&) const = default;
    };

    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    /// Starts a drawing into a viewport of that many pixels.
    void begin(Vec2 viewport);
    void use(const Setting& setting);
    /// Its corners are in pixels from the viewport's lower left and in the atlas. Their colours are premultiplied;
    /// one without alpha only adds light.
    void add(const Polygon& polygon, bool grey);
    /// Promises that what is added next paints over these pixels.
    void cover(Rect pixels);
    void flush();
    /// Since `begin`.
    int drawCalls() const { return _drawCalls; }

private:
    struct Shape {
        Polygon polygon;
        bool grey;
        /// The first of the covers that came after it.
        std::size_t firstCover;
    };
    /// The shapes from the end of the run before it up to `end`.
    struct Run {
        Setting setting;
        std::size_t end;
    };

    void addUncovered(Polygon polygon, bool grey, std::size_t firstCover);
    void addTriangles(const Polygon& polygon, bool grey);
    void drawTriangles(const Setting& setting);
    const Program& programFor(const Material* material);

    unsigned _layout = 0, _cornerBuffer = 0, _indexBuffer = 0;
    /// Under null, the default one.
    std::map<const Shader*, std::unique_ptr<Program>> _programs;
    Vec2 _viewport{1};
    Setting _setting;
    std::vector<Shape> _shapes;
    std::vector<Run> _runs;
    /// In whole pixels.
    std::vector<Rect> _covers;
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
    int _drawCalls = 0;
};

} // namespace scrapline
