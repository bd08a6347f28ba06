#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace scrapline {

class Component;
class SceneObject;
class Template;

/// Where a value is loaded or stored, for resolving paths and for saying what is wrong.
class StoreContext {
public:
    /// `object` is what paths start from; `place` names the file and the path inside it.
    explicit StoreContext(SceneObject* object = nullptr, std::string place = {});

    SceneObject* object() const { return _object; }
    /// Logs an error that names the place and the field.
    void fail(std::string_view problem);
    bool failed() const { return _failed; }
    /// Fails with "expected <what>" unless `holds`. Returns `holds`.
    bool expect(bool holds, std::string_view what);
    /// The object at a path ("." and ".." allowed); fails when there is none.
    SceneObject* resolve(const Json& path);
    /// The path that `resolve` reads as `target`; null for none.
    Json pathTo(const SceneObject* target) const;

private:
    friend class Description;
    SceneObject* _object;
    std::string _place;
    std::string_view _field;
    bool _failed = false;
};

/// How a type is read from and written to a template. Specialise it with
/// `static void load(T&, const Json&, StoreContext&)` and `static Json store(T&, StoreContext&)`.
/// A class with a `describe(Description&)` of its own is storable as it is, and may have the callbacks
/// `OnBeforeStore()` and `OnAfterLoad()`, with or without a `StoreContext&`.
template <class T>
struct Stored;

/// The stored fields of one component or record, and the methods that clips and messages may call on it by name.
class Description {
public:
    struct Field {
        std::string_view name;
        void* value;
        const std::type_info* type;
        void (*load)(const Field&, const Json&, StoreContext&);
        Json (*store)(const Field&, StoreContext&);
        std::vector<std::string_view> choices;

        template <class T>
        T* as() const {
            return *type == typeid(T) ? static_cast<T*>(value) : nullptr;
        }
        void assign(const Json& json, StoreContext& context) const { load(*this, json, context); }
    };
    using Method = std::function<void(const std::string&)>;

    /// Names are literals: they are not copied.
    template <class T>
    void field(std::string_view name, T& value) {
        add({name, &value, &typeid(T), &loadField<T>, &storeField<T>, {}});
    }
    /// An enumeration, written as one of `choices`, which name its values from 0 on.
    template <class T>
    void field(std::string_view name, T& value, std::initializer_list<std::string_view> choices) {
        static_assert(std::is_enum_v<T> && sizeof(T) == sizeof(int));
        add({name, &value, &typeid(T), &loadChoice, &storeChoice, choices});
    }
    void method(std::string_view name, std::function<void()> method);
    /// A method that takes the message's or the clip event's text.
    void method(std::string_view name, Method method);

    const Field* findField(std::string_view name) const;
    const Method* findMethod(std::string_view name) const;
    /// Sets the fields that the JSON object names; any other member is an error.
    void load(const Json& json, StoreContext& context) const;
    Json store(StoreContext& context) const;

private:
    template <class T>
    static void loadField(const Field& field, const Json& json, StoreContext& context) {
        Stored<T>::load(*static_cast<T*>(field.value), json, context);
    }
    template <class T>
    static Json storeField(const Field& field, StoreContext& context) {
        return Stored<T>::store(*static_cast<T*>(field.value), context);
    }
    static void loadChoice(const Field& field, const Json& json, StoreContext& context);
    static Json storeChoice(const Field& field, StoreContext& context);
    void add(Field field);

    std::vector<Field> _fields;
    std::vector<std::pair<std::string_view, Method>> _methods;
};

/// Declares `Stored<Type>` with both operations defined in a source file.
#define SCRAPLINE_STORED(Type)                                                                                         \
    template <>                                                                                                        \
    struct Stored<Type> {                                                                                              \
        static void load(Type& value, const Json& json, StoreContext& context);                                        \
        static Json store(Type& value, StoreContext& context);                                                         \
    }

SCRAPLINE_STORED(bool);
SCRAPLINE_STORED(int);
SCRAPLINE_STORED(std::int64_t);
SCRAPLINE_STORED(float);
SCRAPLINE_STORED(double);
SCRAPLINE_STORED(std::string);
SCRAPLINE_STORED(Vec2);             // [x, y], or one number for both
SCRAPLINE_STORED(Vec3);             // [x, y, z], [x, y] with z as it was, or one number for all
SCRAPLINE_STORED(Vec4);             // [x, y, z, w]
SCRAPLINE_STORED(Rect);             // [x, y, width, height]
SCRAPLINE_STORED(Color);            // "RRGGBB" or "RRGGBBAA"
SCRAPLINE_STORED(Json);             // as it stands
SCRAPLINE_STORED(const Template*);  // a resource path
SCRAPLINE_STORED(Ref<SceneObject>); // a path from the component's object
SCRAPLINE_STORED(Event<>);          // [{"target": path, "method": name}]; wiring is read, never written

template <class T>
struct Stored<std::vector<T>> {
    static void load(std::vector<T>& list, const Json& json, StoreContext& context) {
        if (!context.expect(json.isArray(), "a list"))
            return;
        list.clear();
        for (const Json& item : json.items())
            Stored<T>::load(list.emplace_back(), item, context);
    }
    static Json store(std::vector<T>& list, StoreContext& context) {
        Json json = Json::array();
        for (T& item : list)
            json.push(Stored<T>::store(item, context));
        return json;
    }
};

/// The first component at a path for which `matches` holds; fails when there is none.
Component* resolveComponent(const Json& path, StoreContext& context, bool (*matches)(Component*));

/// A component, written as the path of its object.
template <class T>
struct Stored<Ref<T>> {
    static void load(Ref<T>& ref, const Json& json, StoreContext& context) {
        ref = static_cast<T*>(resolveComponent(json, context, [](Component* c) { return !!dynamic_cast<T*>(c); }));
    }
    static Json store(Ref<T>& ref, StoreContext& context) { return context.pathTo(ref ? ref->object() : nullptr); }
};

template <class T>
concept Described = requires(T& value, Description& description) {
    value.describe(description);
};

template <Described T>
struct Stored<T> {
    static void load(T& value, const Json& json, StoreContext& context) {
        Description description;
        value.describe(description);
        description.load(json, context);
        if constexpr (requires { value.OnAfterLoad(context); })
            value.OnAfterLoad(context);
        else if constexpr (requires { value.OnAfterLoad(); })
            value.OnAfterLoad();
    }
    static Json store(T& value, StoreContext& context) {
        if constexpr (requires { value.OnBeforeStore(context); })
            value.OnBeforeStore(context);
        else if constexpr (requires { value.OnBeforeStore(); })
            value.OnBeforeStore();
        Description description;
        value.describe(description);
        return description.store(context);
    }
};

} // namespace scrapline
