/*
 * Compiles a fragment shader with the shared vertex shader and lists the linked program's active
 * uniforms, so that later setting goes by name and type without asking OpenGL again. The
 * constructor needs a current context. After a failed link the list stays empty, so both setters
 * do nothing. Call use before setting values, because glUniform writes to the program in use.
 */
#include "engine/render/Program.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>

namespace scrapline {
namespace {

using TextBuffer = std::array<char, 1024>;

/// Returns the compiler's remarks.
std::string attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    TextBuffer remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    // This only marks the shader; OpenGL keeps it until the program it is attached to is deleted.
    glDeleteShader(shader);
    return remarks.data();
}

} // namespace

Program::Program(std::string_view name, const std::string& fragmentSource) : _program(glCreateProgram()) {
    std::string remarks = attach(_program, GL_VERTEX_SHADER, Resources::text("Shaders/Common", ".vert").value_or(""));
    remarks += attach(_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program);

    GLint linked = 0, count = 0;
    // A stage that failed to compile also makes the link fail, so this one status covers both
    // stages, and their remarks are reported only then.
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    _linked = linked;
    TextBuffer text{};
    if (!_linked) {
        glGetProgramInfoLog(_program, text.size(), nullptr, text.data());
        Log::error(fmt::format("Shaders/{}.frag does not compile: {}{}", name, remarks, text.data()));
        return;
    }
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, index, text.size(), nullptr, &size, &type, text.data());
        _uniforms.push_back({text.data(), glGetUniformLocation(_program, text.data()), type});
    }
}

Program::~Program() {
    glDeleteProgram(_program);
}

bool Program::use() const {
    if (_linked)
        glUseProgram(_program);
    return _linked;
}

void Program::set(std::string_view name, Vec4 value) const {
    for (const Uniform& uniform : _uniforms)
        if (uniform.name == name)
            uniform.set(value);
}

void Program::setParameters(const Material& material) const {
    for (const Uniform& uniform : _uniforms)
        if (uniform.name.starts_with('_'))
            uniform.set(material.getVector(uniform.name));
}

// The stored type picks the call, since OpenGL rejects a glUniform call whose size differs from
// the uniform's. Samplers and other types keep their value.
void Program::Uniform::set(Vec4 value) const {
    switch (type) {
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
    default: return;
    }
}

} // namespace scrapline
