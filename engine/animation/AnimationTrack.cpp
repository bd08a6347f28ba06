/*
 * Turns a track's stored path, property name and keys into one function of time that writes to an
 * object, its renderer or another component. The work is done once, in `OnAfterLoad`: the property
 * decides the type of the keys, `KeyReader` parses them as that type, and the resulting function
 * is kept in `_apply`. Each later `apply` just evaluates the keys and writes the value. The
 * function holds raw pointers into its target, so `_target` has to be checked before it is called.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/animation/Keyframe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <fmt/core.h>

namespace scrapline {

namespace {

using Apply = std::function<void(float)>;

/// Reads a track's keys as the type that its property turns out to have.
class KeyReader {
public:
    // Keeps references, so a reader must not outlive the load. The functions it returns own their
    // parsed keys and do not refer back to it.
    KeyReader(const Json& keys, StoreContext& context) : _keys(keys), _context(context) {}

    template <class T, class Set>
    Apply blended(Set set) const {
        // Without a valid key the function is still returned, so the property counts as found, but
        // it sets nothing: `blendedValue` needs a key.
        return [set, keys = loadKeyframes<T>(_keys, _context)](float time) {
            if (!keys.empty())
                set(blendedValue(keys, time));
        };
    }
    template <class T, class Set>
    Apply held(Set set) const {
        return [set, keys = loadKeyframes<T>(_keys, _context)](float time) {
            if (!keys.empty())
                set(heldValue(keys, time));
        };
    }
    /// Empty unless the field is of one of the types.
    template <class T, class... Others>
    Apply blendedField(const Description::Field& field) const {
        // Tries the types from left to right. For a `Vec2` field, `float` gives null and the call
        // goes on with the remaining types. The value is written straight into the field, so no
        // setter runs.
        if (T* value = field.as<T>())
            return blended<T>([value](T next) { *value = next; });
        // Ends the recursion at compile time, as there is no version for an empty list of types.
        if constexpr (sizeof...(Others) > 0)
            return blendedField<Others...>(field);
        return {};
    }
    Apply heldField(const Description::Field& field, SceneObject* object) const {
        // Sprites are looked up here, so that a wrong one is reported with its template.
        if (const Sprite** sprite = field.as<const Sprite*>())
            return held<const Sprite*>([sprite](const Sprite* next) { *sprite = next; });
        // Any other type keeps its keys as JSON and converts the held one at each call. The field
        // is copied and the context made anew, because the originals are gone once loading is
        // over.
        return held<Json>([field, object](const Json& next) {
            StoreContext context(object, fmt::format("clip of {}", field.name));
            field.assign(next, context);
        });
    }

private:
    const Json& _keys;
    StoreContext& _context;
};

Apply objectProperty(SceneObject* o, std::string_view name, const KeyReader& keys) {
    if (name == "position")
        return keys.blended<Vec3>([o](Vec3 position) { o->anchoredPosition(Vec2(position)); });
    // The other coordinate is read when the value is applied, so separate "x" and "y" tracks can
    // move one object together.
    if (name == "x")
        return keys.blended<float>([o](float x) { o->anchoredPosition({x, o->anchoredPosition().y}); });
    if (name == "y")
        return keys.blended<float>([o](float y) { o->anchoredPosition({o->anchoredPosition().x, y}); });
    if (name == "rotation")
        return keys.blended<float>([o](float degrees) { o->localRotation(degrees); });
    // The object keeps its own z scale; that of the keys is ignored.
    if (name == "scale")
        return keys.blended<Vec3>([o](Vec3 scale) { o->localScale({scale.x, scale.y, o->localScale().z}); });
    if (name == "size")
        return keys.blended<Vec2>([o](Vec2 size) { o->sizeDelta(size); });
    if (name == "active")
        return keys.held<bool>([o](bool on) { o->active(on); });
    return {};
}

Apply rendererProperty(Renderer* r, std::string_view name, const KeyReader& keys) {
    if (name == "color")
        return keys.blended<Color>([r](Color color) { r->color(color); });
    // Changes the alpha of the current color. A "color" track sets the whole color, so an "alpha"
    // track for the same renderer has to come after it in the clip.
    if (name == "alpha")
        return keys.blended<float>([r](float alpha) { r->color(r->color().withAlpha(clamp01(alpha))); });
    return {};
}

Apply componentField(Component* component, std::string_view name, const KeyReader& keys) {
    // Writing the flag itself would skip the hooks.
    if (name == "enabled")
        return keys.held<bool>([component](bool on) { component->enabled(on); });

    // The description is local, but the pointers taken from its fields lead into the component and
    // stay valid as long as that does.
    Description description;
    component->describe(description);
    const Description::Field* field = description.findField(name);
    if (!field)
        return {};
    // Whole numbers are blended as floats and rounded: halfway from 1 to 4 in linear time is 2.5,
    // which gives 3.
    if (int* number = field->as<int>())
        return keys.blended<float>([number](float next) { *number = static_cast<int>(std::lround(next)); });
    const Apply blend = keys.blendedField<float, Vec2, Vec3, Vec4, Color>(*field);
    return blend ? blend : keys.heldField(*field, component->object());
}

// The first match wins when an object has several components of the type.
Component* componentNamed(const SceneObject* object, std::string_view typeName) {
    for (const auto& component : object->components())
        if (component->typeName() == typeName)
            return component.get();
    return nullptr;
}

} // namespace

void AnimationTrack::describe(Description& description) {
    description.field("path", _path);
    description.field("property", _property);
    description.field("keys", _keys);
}

void AnimationTrack::OnAfterLoad(StoreContext& context) {
    SceneObject* object = context.object() ? context.object()->find(_path) : nullptr;
    if (!object) {
        context.fail(fmt::format(R"(no object "{}" for the track of "{}")", _path, _property));
        return;
    }

    const KeyReader keys(_keys, context);
    const std::string_view property = _property;
    // Splits at the first dot: "Type.field" looks for a component `Type` and its `field`. A name
    // without a dot is tried on the object first and on its renderer after that.
    if (const std::size_t dot = property.find('.'); dot != std::string_view::npos) {
        if (Component* component = componentNamed(object, property.substr(0, dot))) {
            _target = component;
            _apply = componentField(component, property.substr(dot + 1), keys);
        }
    } else if ((_apply = objectProperty(object, property, keys))) {
        _target = object;
    } else if (Renderer* renderer = object->get<Renderer>()) {
        _target = renderer;
        _apply = rendererProperty(renderer, property, keys);
    }
    // Covers a missing component, a missing renderer and an unknown name alike, since each leaves
    // `_apply` empty.
    if (!_apply)
        context.fail(fmt::format(R"("{}" has no property "{}" to animate)", object->name(), _property));
}

void AnimationTrack::apply(float time) const {
    if (_apply && _target)
        _apply(time);
}

// Reads the stored JSON, because the parsed keys are hidden inside `_apply`.
float AnimationTrack::endTime() const {
    const Json::Items& keys = _keys.items();
    return keys.empty() || keys.back().items().empty() ? 0 : keys.back().items().front().asFloat();
}

} // namespace scrapline
