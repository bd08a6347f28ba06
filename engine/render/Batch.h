#pragma once

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace scrapline {

class Material;
class Program;
class Shader;

/// Triangles on their way to OpenGL. They go in one draw call for as long as the `Setting` stays the same.
class Batch {
public:
    struct Corner {
        /// In pixels from the viewport's lower left, and in the atlas.
        Vec2 position, uv;
        /// Premultiplied; without alpha it only adds light.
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
    /// A convex polygon.
    void add(std::span<const Corner> corners);
    void flush();
    /// Since `begin`.
    int drawCalls() const { return _drawCalls; }

private:
    const Program& programFor(const Material* material);

    unsigned _layout = 0, _cornerBuffer = 0, _indexBuffer = 0;
    /// Under null, the default one.
    std::map<const Shader*, std::unique_ptr<Program>> _programs;
    Vec2 _viewport{1};
    Setting _setting;
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
    int _drawCalls = 0;
};

} // namespace scrapline
