#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

class Material;

/// A fragment shader, compiled and linked with resources/Shaders/Common.vert. Its uniforms are floats and vectors.
class Program {
public:
    /// What does not compile is an error in the log, under that name.
    Program(std::string_view name, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Makes it the one that draws. False when it did not compile.
    bool use() const;
    /// Sets as many components as the uniform has, if the program has it.
    void set(std::string_view name, Vec4 value) const;
    /// Sets every uniform whose name begins with an underscore.
    void setParameters(const Material& material) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;

        void set(Vec4 value) const;
    };

    unsigned _program;
    bool _linked = false;
    std::vector<Uniform> _uniforms;
};

} // namespace scrapline
