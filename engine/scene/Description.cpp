/*
 * Carries values between JSON and the memory of live objects. A `Description` lists fields as
 * untyped pointers with a load and a store function each, and most of these lead to the `Stored`
 * specialisations defined here. The `StoreContext` goes along on every call, to turn paths into
 * objects and back and to say where a problem lies. A problem is logged and remembered there, and
 * loading goes on with the next member.
 */
#include "engine/scene/Description.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace scrapline {
namespace {

/// Fills `values` from a list of at least `fewest` numbers; those beyond the list's end stay.
bool loadNumbers(std::span<float> values, std::size_t fewest, const Json& json) {
    // Everything is checked before the first write, so `values` is untouched on failure. With room
    // for three and `fewest` 2, lists of two or three numbers pass, while one or four fail.
    const Json::Items& items = json.items();
    if (items.size() < fewest || items.size() > values.size() || !std::ranges::all_of(items, &Json::isNumber))
        return false;
    std::ranges::transform(items, values.begin(), &Json::asFloat);
    return true;
}

// A single number fills every component. A list is laid over a copy of the present value, so [1,
// 2] over (7, 8, 9) gives (1, 2, 9). On failure `value` keeps all it had.
template <class V>
void loadVector(V& value, std::size_t fewest, const Json& json, StoreContext& context) {
    std::array<float, V::length()> numbers{};
    for (int i = 0; i < V::length(); ++i)
        numbers[i] = json.isNumber() ? json.asFloat() : value[i];
    if (context.expect(json.isNumber() || loadNumbers(numbers, fewest, json), "a vector"))
        for (int i = 0; i < V::length(); ++i)
            value[i] = numbers[i];
}

} // namespace

StoreContext::StoreContext(SceneObject* object, std::string place) : _object(object), _place(std::move(place)) {}

void StoreContext::fail(std::string_view problem) {
    // Stays set from here on, so one bad field marks the whole load as failed, however many good
    // ones follow.
    _failed = true;
    Log::error(fmt::format("{}{}{}: {}", _place, _field.empty() ? "" : ".", _field, problem));
}

bool StoreContext::expect(bool holds, std::string_view what) {
    if (!holds)
        fail(fmt::format("expected {}", what));
    return holds;
}

SceneObject* StoreContext::resolve(const Json& path) {
    // A null path means "no object" and is no error; anything else that is not a string is.
    if (path.isNull() || !expect(path.isString(), "a path"))
        return nullptr;
    SceneObject* found = _object ? _object->find(path.asString()) : nullptr;
    if (!found)
        fail(fmt::format("no object at \"{}\"", path.asString()));
    return found;
}

Json StoreContext::pathTo(const SceneObject* target) const {
    if (!target)
        return {};
    // Climbs from the own object to the first one that also holds the target, with one "/.." for
    // each level, then adds the rest of the target's path. From A/B to A/C that gives "./../C".
    // Without a common ancestor the result is null.
    std::string path = ".";
    const SceneObject* common = _object;
    for (; common && !target->isWithin(common); common = common->parent())
        path += "/..";
    return common ? Json(path + target->path().substr(common->path().size())) : Json();
}

void Description::add(Field field) {
    constexpr std::size_t usualCount = 16;
    // Has an effect on the first call only; beyond 16 fields the vector grows by itself. Growing
    // moves the fields, so a pointer from `findField` should not be kept across another `add`.
    _fields.reserve(usualCount);
    _fields.push_back(std::move(field));
}

void Description::method(std::string_view name, std::function<void()> method) {
    // Wrapped to fit the one list of methods; the text that comes with the call is dropped.
    _methods.emplace_back(name, [method = std::move(method)](const std::string&) { method(); });
}

void Description::method(std::string_view name, Method method) {
    _methods.emplace_back(name, std::move(method));
}

const Description::Field* Description::findField(std::string_view name) const {
    // The first match wins, here and in `findMethod`. As an override describes its base first, the
    // base's entry hides a later one of the same name.
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

const Description::Method* Description::findMethod(std::string_view name) const {
    for (const auto& [methodName, method] : _methods)
        if (methodName == name)
            return &method;
    return nullptr;
}

void Description::load(const Json& json, StoreContext& context) const {
    if (!context.expect(json.isObject(), "an object"))
        return;
    // A field may be a described record, whose own load comes through here with the same context.
    // Putting the outer name back lets later errors name the right field.
    const std::string_view outerField = context._field;
    for (const auto& [name, value] : json.members()) {
        context._field = name;
        if (const Field* field = findField(name))
            field->assign(value, context);
        else
            context.fail("no such field");
    }
    context._field = outerField;
}

Json Description::store(StoreContext& context) const {
    Json json = Json::object();
    // Every field is written, also one that still has its default.
    for (const Field& field : _fields)
        json.set(field.name, field.store(field, context));
    return json;
}

void Description::loadChoice(const Field& field, const Json& json, StoreContext& context) {
    // The position among the choices is the value: with "Simple", "Sliced", "Tiled", the text
    // "Tiled" becomes 2. An unknown text leaves the field as it was.
    const auto found = std::ranges::find(field.choices, json.asString());
    if (found == field.choices.end()) {
        context.fail(fmt::format("expected one of {}", fmt::join(field.choices, ", ")));
        return;
    }
    const auto index = static_cast<int>(found - field.choices.begin());
    // The enumeration's type is not known here, only that it is as large as an int, which `field`
    // asserts. So its bytes are copied.
    std::memcpy(field.value, &index, sizeof index);
}

Json Description::storeChoice(const Field& field, StoreContext& /*context*/) {
    // Unsigned, so that the one comparison below also turns away negative values: -1 becomes the
    // largest number. A value without a name is stored as null.
    unsigned index = 0;
    std::memcpy(&index, field.value, sizeof index);
    return index < field.choices.size() ? Json(field.choices[index]) : Json();
}

Component* resolveComponent(const Json& path, StoreContext& context, bool (*matches)(Component*)) {
    const SceneObject* object = context.resolve(path);
    // Needs no message: the path was null on purpose, or `resolve` has already reported it.
    if (!object)
        return nullptr;
    for (const auto& component : object->components())
        if (matches(component.get()))
            return component.get();
    context.fail(fmt::format("\"{}\" has no component of the field's kind", path.asString()));
    return nullptr;
}

// Defines both operations for a type that is a single JSON value. If the JSON is of another kind,
// the error is logged and the value stays.
#define SCRAPLINE_STORED_SCALAR(Type, test, read, what)                                                                \
    void Stored<Type>::load(Type& value, const Json& json, StoreContext& context) {                                    \
        if (context.expect(json.test(), what))                                                                         \
            value = json.read();                                                                                       \
    }                                                                                                                  \
    Json Stored<Type>::store(Type& value, StoreContext&) {                                                             \
        return value;                                                                                                  \
    }

SCRAPLINE_STORED_SCALAR(bool, isBool, asBool, "true or false")
SCRAPLINE_STORED_SCALAR(int, isInteger, asInt, "a whole number")
SCRAPLINE_STORED_SCALAR(std::int64_t, isInteger, asLong, "a whole number")
SCRAPLINE_STORED_SCALAR(float, isNumber, asFloat, "a number")
SCRAPLINE_STORED_SCALAR(double, isNumber, asDouble, "a number")
SCRAPLINE_STORED_SCALAR(std::string, isString, asString, "a text")

void Stored<Vec2>::load(Vec2& value, const Json& json, StoreContext& context) {
    loadVector(value, 2, json, context);
}

Json Stored<Vec2>::store(Vec2& value, StoreContext&) {
    return Json::array({value.x, value.y});
}

void Stored<Vec3>::load(Vec3& value, const Json& json, StoreContext& context) {
    loadVector(value, 2, json, context);
}

Json Stored<Vec3>::store(Vec3& value, StoreContext&) {
    return Json::array({value.x, value.y, value.z});
}

void Stored<Vec4>::load(Vec4& value, const Json& json, StoreContext& context) {
    // A list must have all four numbers, but a single number is accepted here too and sets all
    // four.
    loadVector(value, 4, json, context);
}

Json Stored<Vec4>::store(Vec4& value, StoreContext&) {
    return Json::array({value.x, value.y, value.z, value.w});
}

void Stored<Rect>::load(Rect& value, const Json& json, StoreContext& context) {
    // Goes straight to `loadNumbers`, without the single-number form that vectors have.
    std::array<float, 4> numbers{};
    if (context.expect(loadNumbers(numbers, 4, json), "[x, y, width, height]"))
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Json Stored<Rect>::store(Rect& value, StoreContext&) {
    return Json::array({value.x, value.y, value.width, value.height});
}

void Stored<Color>::load(Color& value, const Json& json, StoreContext& context) {
    const std::optional<Color> color = Color::fromHex(json.asString());
    context.expect(color.has_value(), "a colour, RRGGBB or RRGGBBAA");
    // Keeps the old colour when the text could not be read.
    value = color.value_or(value);
}

Json Stored<Color>::store(Color& value, StoreContext&) {
    std::string hex;
    // Two digits a channel, alpha always included: 0.5 becomes 127.5, rounded to 128, written
    // "80". Values outside 0 to 1 are cut off.
    for (const float channel : {value.r, value.g, value.b, value.a})
        hex += fmt::format("{:02X}", std::lround(clamp01(channel) * 255));
    return hex;
}

void Stored<Json>::load(Json& value, const Json& json, StoreContext&) {
    value = json;
}

Json Stored<Json>::store(Json& value, StoreContext&) {
    return value;
}

void Stored<const Template*>::load(const Template*& value, const Json& json, StoreContext& context) {
    // Unlike the scalars, a template that fails to load replaces the old value with null.
    value = json.isNull() ? nullptr : Template::load(json.asString());
    context.expect(value || json.isNull(), "the path of a template");
}

Json Stored<const Template*>::store(const Template*& value, StoreContext&) {
    return value ? Json(value->path()) : Json();
}

void Stored<Ref<SceneObject>>::load(Ref<SceneObject>& value, const Json& json, StoreContext& context) {
    // Also null after a failed lookup; the earlier reference is not kept.
    value = context.resolve(json);
}

Json Stored<Ref<SceneObject>>::store(Ref<SceneObject>& value, StoreContext& context) {
    return context.pathTo(value);
}

void Stored<Event<>>::load(Event<>& value, const Json& json, StoreContext& context) {
    context.expect(json.isArray(), "a list of listeners");
    for (const Json& listener : json.items()) {
        // Without a "target" the listener is the object that the context starts from. A listener
        // that cannot be wired is reported and left out, and the others still count.
        SceneObject* target = context.resolve(listener.has("target") ? listener["target"] : Json("."));
        if (!target)
            continue;
        const std::string& method = listener["method"].asString();
        // Checked now, so a wrong name shows on loading and not first when the event fires. The
        // lambda holds its own copy of the name, as `method` only refers into the JSON.
        if (target->answers(method))
            value.wire(target, [target, method] { target->sendMessage(method); });
        else
            context.fail(fmt::format("\"{}\" has no method \"{}\"", target->name(), method));
    }
}

Json Stored<Event<>>::store(Event<>&, StoreContext&) {
    return Json::array();
}

} // namespace scrapline
