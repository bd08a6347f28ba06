/*
 * Turns JSON into kept templates and builds object trees from them. `load` and `define` both store
 * through `keep`, which writes out the embeds first. A copy is made in two passes: `build` creates
 * the objects and components and notes their fields, then `buildWhole` loads those fields. Only
 * then does the tree enter the scene, where `refreshActivity` sets off the hooks.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Description.h"
#include "engine/scene/Embedding.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace scrapline {
namespace {

struct NamedAnchor {
    std::string_view name;
    // The lower left anchor in x and y, the upper right one in z and w.
    Vec4 corners;
};

// "center" must stay first, as `anchorOf` takes the front entry as its default.
constexpr std::array<NamedAnchor, 16> namedAnchors{{
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},
    {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},
    {"topLeft", {0, 1, 0, 1}},
    {"topRight", {1, 1, 1, 1}},
    {"bottomLeft", {0, 0, 0, 0}},
    {"bottomRight", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretchTop", {0, 1, 1, 1}},
    {"stretchMiddle", {0, 0.5f, 1, 0.5f}},
    {"stretchBottom", {0, 0, 1, 0}},
    {"stretchLeft", {0, 0, 0, 1}},
    {"stretchCenter", {0.5f, 0, 0.5f, 1}},
    {"stretchRight", {1, 0, 1, 1}},
}};

template <class T>
T member(const Json& node, std::string_view name, T value, StoreContext& context) {
    // `value` comes in as the default, and a missing member leaves it as it is.
    if (const Json* json = node.find(name))
        Stored<T>::load(value, *json, context);
    return value;
}

Vec4 anchorOf(const Json& node, StoreContext& context) {
    const Vec4 center = namedAnchors.front().corners;
    // The anchor is either a name or four numbers. A missing one takes the second way and ends as
    // the center, as does an unknown name.
    if (!node["anchor"].isString())
        return member(node, "anchor", center, context);
    const auto* const named = std::ranges::find(namedAnchors, node["anchor"].asString(), &NamedAnchor::name);
    return context.expect(named != namedAnchors.end(), "the name of an anchor") ? named->corners : center;
}

void applyMembers(SceneObject& object, const Json& node, StoreContext& context) {
    constexpr int layerCount = 32;
    const int layer = member(node, "layer", 0, context);
    if (context.expect(layer >= 0 && layer < layerCount, "a layer from 0 to 31"))
        object.layer(layer);

    const Vec4 anchor = anchorOf(node, context);
    object.anchorMin({anchor.x, anchor.y});
    object.anchorMax({anchor.z, anchor.w});
    object.pivot(member(node, "pivot", object.pivot(), context));
    // The order matters from here. Margins set both size and position, using the anchors and pivot
    // from above; "size" and "position" then replace these, or keep them when absent. Margins 10,
    // 20, 30, 40 with "stretch" in a parent of 200 by 100 give a size delta of -40, -60 and a
    // rectangle of 160 by 40.
    const Vec4 margins = member(node, "margins", Vec4(0), context);
    object.offsetMin({margins.x, margins.y});
    object.offsetMax({-margins.z, -margins.w});
    object.sizeDelta(member(node, "size", object.sizeDelta(), context));
    object.anchoredPosition3D(member(node, "position", object.anchoredPosition3D(), context));
    object.localRotation(member(node, "rotation", 0.0f, context));
    object.localScale(member(node, "scale", Vec3(1), context));
}

} // namespace

/// Fields are set once the whole tree stands, since they may point anywhere into it.
struct Template::PendingFields {
    Component* component;
    // The whole key, with any "#" part, for messages. Like `fields`, it points into the template's
    // `_root`, which outlives the build.
    std::string_view member;
    const Json* fields;
};

const Template* Template::load(std::string_view path) {
    const auto& templates = World::current()._templates;
    if (const auto entry = templates.find(path); entry != templates.end()) {
        // An entry without a template is one that `keep` is still writing out, so this request
        // came from its own embeds.
        if (!entry->second)
            Log::error(fmt::format("{}.json: embeds itself", path));
        return entry->second.get();
    }
    if (const Json* json = Resources::json(path))
        return keep(path, *json);
    Log::error(fmt::format("{}.json: the template cannot be read", path));
    return nullptr;
}

const Template* Template::define(std::string_view path, std::string_view json) {
    // Logged as it stands when the text parses but the path is taken; `parse` is given the string
    // for its own message.
    std::string error = "defined twice";
    const std::optional<Json> parsed = Json::parse(json, &error);
    if (parsed && !World::current()._templates.contains(path))
        return keep(path, *parsed);
    Log::error(fmt::format("{}.json: {}", path, error));
    return nullptr;
}

const Template* Template::keep(std::string_view path, const Json& json) {
    // The entry is null while the embeds are written out, which is how `load` sees a circle.
    std::unique_ptr<Template>& entry = World::current()._templates[std::string(path)];
    // Embeds can lead back into `load` and `keep` while `entry` is held, so `_templates` must keep
    // references valid when it grows.
    Json root = writeOutEmbeds(json, path);
    entry.reset(new Template(std::string(path), std::move(root)));
    return entry.get();
}

SceneObject* Template::instantiate(SceneObject* parent) const {
    std::unique_ptr<SceneObject> object = buildWhole();
    // Renamed after the build, so messages about fields show the name from the template.
    object->_name += "(Clone)";
    return SceneObject::adopt(std::move(object), parent);
}

void Template::instantiateAsScene() const {
    // All top objects are in the scene before the first is created, so each can find the others.
    const std::unique_ptr<SceneObject> holder = buildWhole();
    std::vector<SceneObject*> tops;
    for (std::unique_ptr<SceneObject>& top : holder->_children) {
        top->_parent = nullptr;
        // Loading the fields may have worked out matrices below the holder, which no longer apply.
        top->markMoved();
        tops.push_back(top.get());
        World::current()._roots.push_back(std::move(top));
    }
    // Walks its own list, since a hook may add top objects and so change `_roots`.
    for (SceneObject* top : tops)
        top->refreshActivity();
}

std::unique_ptr<SceneObject> Template::buildWhole() const {
    std::vector<PendingFields> pending;
    std::unique_ptr<SceneObject> root = build(_root, nullptr, pending);
    for (const auto& [component, member, fields] : pending) {
        StoreContext context = contextFor(*component->object(), member);
        Stored<Component>::load(*component, *fields, context);
    }
    return root;
}

std::unique_ptr<SceneObject> Template::build(const Json& node, SceneObject* parent,
                                             std::vector<PendingFields>& pending) const {
    std::unique_ptr<SceneObject> object(new SceneObject(node["name"].asString()));
    object->_parent = parent;
    // Only a view of `_path`, so the template must outlive the objects made from it.
    object->_source = _path;
    StoreContext context = contextFor(*object, {});
    // Written directly, as `active(bool)` would refresh the activity of a half-built tree.
    // `_activeInScene` stays false until the tree is placed, so adding components below starts no
    // hooks.
    object->_active = member(node, "active", true, context);
    applyMembers(*object, node, context);

    for (const auto& [name, fields] : node.members()) {
        if (isObjectMember(name))
            continue;
        // The part after "#" only tells keys apart, so that one object can have two components of
        // a type: "Sound#2" makes a "Sound".
        const std::string_view typeName = std::string_view(name).substr(0, name.find('#'));
        if (std::unique_ptr<Component> component = World::current()._registry.make(typeName))
            pending.push_back({object->add(std::move(component)), name, &fields});
        else
            context.fail(fmt::format("no such component or member: \"{}\"", name));
    }
    // Not through `adopt`, which would refresh activity too early. The child knows its parent from
    // the start, so `path` is complete in messages.
    for (const Json& child : node["children"].items())
        object->_children.push_back(build(child, object.get(), pending));
    return object;
}

StoreContext Template::contextFor(SceneObject& object, std::string_view member) const {
    // Gives, for example, "ui/menu.json: Root/Title: Text", or the same without ": Text" for the
    // object itself.
    return StoreContext(&object,
                        fmt::format("{}.json: {}{}{}", _path, object.path(), member.empty() ? "" : ": ", member));
}

} // namespace scrapline
