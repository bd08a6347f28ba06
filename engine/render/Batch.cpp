#include "engine/render/Batch.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Program.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace scrapline {
namespace {

/// The shaders' clock starts again after this many seconds, before a float grows too coarse for smooth motion.
constexpr double clockPeriod = 3600;

void attribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Batch::Corner),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

} // namespace

Batch::Batch() {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_cornerBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    attribute(0, 2, GL_FLOAT, offsetof(Corner, position));
    attribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
    attribute(3, 1, GL_FLOAT, offsetof(Corner, grey));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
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
    if (setting == _setting)
        return;
    flush();
    _setting = setting;
}

void Batch::add(std::span<const Corner> corners) {
    const auto first = static_cast<std::uint32_t>(_corners.size());
    _corners.insert(_corners.end(), corners.begin(), corners.end());
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner)
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
}

void Batch::flush() {
    if (!_indices.empty()) {
        const Program& program = programFor(_setting.material);
        if (program.use()) {
            program.set("viewport", {_viewport, 0, 0});
            if (_setting.material) {
                const Affine toLocal = _setting.toPixels.inverse();
                program.set("localAxes", {toLocal.xAxis, toLocal.yAxis});
                program.set("localOrigin", {toLocal.origin, 0, 0});
                program.set("spriteRegion", {_setting.region.origin, _setting.region.extent});
                program.set("spriteSize", {_setting.spriteSize, 0, 0});
                program.set("time", {std::fmod(Time::elapsed(), clockPeriod), 0, 0, 0});
                program.setParameters(*_setting.material);
            }
            fill(GL_ARRAY_BUFFER, _corners);
            fill(GL_ELEMENT_ARRAY_BUFFER, _indices);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
            ++_drawCalls;
        }
    }
    _corners.clear();
    _indices.clear();
}

const Program& Batch::programFor(const Material* material) {
    const Shader* shader = material ? material->shader() : nullptr;
    std::unique_ptr<Program>& program = _programs[shader];
    if (!program)
        program = shader ? std::make_unique<Program>(shader->name(), shader->source())
                         : std::make_unique<Program>("Sprites/Default",
                                                     Resources::text("Shaders/Sprites/Default", ".frag").value_or(""));
    return *program;
}

} // namespace scrapline
