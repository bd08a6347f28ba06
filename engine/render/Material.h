#pragma once

#include "engine/scene/Description.h"

#include <memory>
#include <string>
#include <string_view>

namespace scrapline {

/// A way to colour pixels: "Sprites/ImageGrey" is resources/Shaders/Sprites/ImageGrey.frag. Needs no graphics context.
class Shader {
public:
    /// Null when there is none.
    static const Shader* find(std::string_view name);
    const std::string& name() const;
};

/// A shader with values for its parameters. Stored as `{"shader": name, "_Speed": 60, "_Center": [0, 0, 0, 0]}`.
class Material {
public:
    explicit Material(const Shader* shader);

    const Shader* shader() const;
    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    Vec4 getVector(std::string_view name) const;
    void setVector(std::string_view name, Vec4 value);
};

/// Null is the default material.
using MaterialPtr = std::shared_ptr<Material>;

SCRAPLINE_STORED(MaterialPtr);

} // namespace scrapline
