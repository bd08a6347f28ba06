/*
 * Looks shaders up by name, loading those with a program of their own on first use, and keeps the
 * parameter values that materials give them. Loading a material goes through `Shader::find` and
 * checks each parameter against the shader's source; storing writes the same form back.
 */
#include "engine/render/Material.h"

#include "engine/core/Resources.h"

#include <fmt/core.h>

#include <map>

namespace scrapline {

Shader::Shader(std::string_view name, Look look, std::string source)
    : _name(name), _look(look), _source(std::move(source)) {}

const Shader* Shader::find(std::string_view name) {
    // Callers hold on to pointers into this map, so it has to be a container whose elements stay
    // in place as it grows, and nothing may be erased from it.
    static std::map<std::string, Shader, std::less<>> known = [] {
        std::map<std::string, Shader, std::less<>> looks;
        for (const auto& [lookName, look] : {std::pair{"Sprites/Default", Look::Plain},
                                             {"Sprites/ImageGrey", Look::Grey},
                                             {"Sprites/Additive", Look::Additive}})
            looks.emplace(lookName, Shader(lookName, look, {}));
        return looks;
    }();

    if (const auto found = known.find(name); found != known.end())
        return &found->second;
    // A name without a file is not remembered, so asking again searches again.
    std::optional<std::string> source = Resources::text(fmt::format("Shaders/{}", name), ".frag");
    if (!source)
        return nullptr;
    return &known.emplace(name, Shader(name, Look::OwnProgram, std::move(*source))).first->second;
}

Vec4 Material::getVector(std::string_view name) const {
    for (const auto& [parameter, value] : _parameters)
        if (parameter == name)
            return value;
    return Vec4(0);
}

void Material::setVector(std::string_view name, Vec4 value) {
    for (auto& [parameter, present] : _parameters)
        if (parameter == name) {
            present = value;
            return;
        }
    _parameters.emplace_back(name, value);
}

void Stored<MaterialPtr>::load(MaterialPtr& material, const Json& json, StoreContext& context) {
    // Cleared first, so that a load that fails early leaves the default material.
    material = nullptr;
    if (json.isNull() || !context.expect(json["shader"].isString(), "an object that names a \"shader\""))
        return;
    const Shader* shader = Shader::find(json["shader"].asString());
    if (!shader)
        return context.fail(fmt::format("there is no shader \"{}\"", json["shader"].asString()));

    material = std::make_shared<Material>(shader);
    for (const auto& [name, value] : json.members()) {
        if (name == "shader")
            continue;
        // A parameter counts as declared when its name stands between a space and a semicolon, as
        // in "uniform float _Speed;". The built-in looks have no source and so accept none.
        if (shader->source().find(fmt::format(" {};", name)) == std::string::npos) {
            context.fail(fmt::format("the shader \"{}\" has no parameter \"{}\"", shader->name(), name));
            continue;
        }
        // A number fills x alone; anything else is read as a vector.
        Vec4 vector(value.asFloat(), 0, 0, 0);
        if (!value.isNumber())
            Stored<Vec4>::load(vector, value, context);
        material->setVector(name, vector);
    }
}

Json Stored<MaterialPtr>::store(MaterialPtr& material, StoreContext& context) {
    if (!material || !material->shader())
        return {};
    Json json = Json::object({{"shader", material->shader()->name()}});
    // A value with nothing but x is written as a plain number, which `load` turns back into the
    // same vector.
    for (auto& [name, value] : material->_parameters)
        json.set(name, value == Vec4(value.x, 0, 0, 0) ? Json(value.x) : Stored<Vec4>::store(value, context));
    return json;
}

} // namespace scrapline
