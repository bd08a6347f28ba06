#pragma once

#include "engine/scene/Description.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

/// A way to colour pixels: "Sprites/Belt" is resources/Shaders/Sprites/Belt.frag. Needs no graphics context.
class Shader {
public:
    /// "Sprites/Default", "Sprites/ImageGrey" and "Sprites/Additive" are the looks of one program, chosen by each
    /// vertex, so that they can alternate within a draw call. Any other shader is a program of its own.
    enum class Look { Plain, Grey, Additive, OwnProgram };

    /// Null when there is none. Shaders last as long as the process.
    static const Shader* find(std::string_view name);
    const std::string& name() const { return _name; }
    Look look() const { return _look; }
    /// Of its own program.
    const std::string& source() const { return _source; }

private:
    Shader(std::string_view name, Look look, std::string source);

    std::string _name;
    Look _look;
    std::string _source;
};

/// A shader with values for its parameters. Stored as `{"shader": name, "_Speed": 60, "_Center": [0, 0, 0, 0]}`.
/// A parameter that has not been set is 0.
class Material {
public:
    explicit Material(const Shader* shader) : _shader(shader) {}

    const Shader* shader() const { return _shader; }
    float getFloat(std::string_view name) const { return getVector(name).x; }
    void setFloat(std::string_view name, float value) { setVector(name, {value, 0, 0, 0}); }
    Vec4 getVector(std::string_view name) const;
    void setVector(std::string_view name, Vec4 value);

private:
    friend struct Stored<std::shared_ptr<Material>>;

    const Shader* _shader;
    std::vector<std::pair<std::string, Vec4>> _parameters;
};

/// Null is the default material.
using MaterialPtr = std::shared_ptr<Material>;

SCRAPLINE_STORED(MaterialPtr);

} // namespace scrapline
