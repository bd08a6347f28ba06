#pragma once

#include "engine/core/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

class SceneObject;
class StoreContext;

/// A tree of objects to make copies of, read from JSON; see docs/templates.md.
class Template {
public:
    /// By resource path; read once and kept for the run. Null, with an error in the log, when it cannot be read.
    static const Template* load(std::string_view path);
    /// From text, kept for the run under the given path, where `load` and "embed" then find it.
    static const Template* define(std::string_view path, std::string_view json);

    /// A copy named after the template plus "(Clone)", last under `parent` with the template's local values.
    /// It is built whole before any `OnCreate`, which runs before this returns if the copy is active in the scene.
    SceneObject* instantiate(SceneObject* parent = nullptr) const;
    const std::string& path() const { return _path; }
    /// With everything it embeds written out.
    const Json& root() const { return _root; }

private:
    friend class World;
    struct PendingFields;

    Template(std::string path, Json root) : _path(std::move(path)), _root(std::move(root)) {}
    static const Template* keep(std::string_view path, const Json& json);
    /// Makes the root's children as top objects of the scene.
    void instantiateAsScene() const;
    std::unique_ptr<SceneObject> buildWhole() const;
    std::unique_ptr<SceneObject> build(const Json& node, SceneObject* parent,
                                       std::vector<PendingFields>& pending) const;
    StoreContext contextFor(SceneObject& object, std::string_view member) const;

    std::string _path;
    Json _root;
};

} // namespace scrapline
