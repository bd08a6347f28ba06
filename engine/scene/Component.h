#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <memory>
#include <string_view>
#include <type_traits>

namespace scrapline {

class Description;
class Routine;

/// Behaviour on a scene object. Overrides of the hooks are public: that is how the engine sees which of the
/// per-frame ones a class has, and it calls no others.
class Component : public Trackable {
public:
    /// Names the stored fields and the methods that clips and messages may call. An override calls its base first.
    /// Every component has the field "enabled".
    virtual void describe(Description& description);
    /// After a template has set the fields, whether or not the object is active. The rest of the instance may not
    /// have its fields yet.
    virtual void OnAfterLoad() {}
    virtual void OnBeforeStore() {}

    /// Once, when the object is first active in the scene, also for a component that is not enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first per-frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}
    /// The object, or one above it, has another parent now. Only after `OnCreate`.
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Never null, except inside the constructor.
    SceneObject* object() const { return _object; }
    bool enabled() const { return _enabled; }
    void enabled(bool on);
    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the scene.
    bool running() const { return _running; }
    /// The name under which its class is registered; empty when it was added by code.
    std::string_view typeName() const { return _typeName; }
    /// Removes the component from its object at the end of the frame in which `delay` seconds have passed.
    void destroy(float delay = 0);
    /// Runs the routine at once up to its first wait. It ends when the component stops running.
    void startRoutine(Routine routine);

    // Shorthand for the same operations of the object.
    template <class T>
    T* get() const {
        return _object->get<T>();
    }
    SceneObject* bind(std::string_view path) const { return _object->bind(path); }
    template <class T>
    T* bind(std::string_view path = {}) const {
        return _object->bind<T>(path);
    }

    /// A new component on no object yet; see `SceneObject::add`.
    template <class T>
    static std::unique_ptr<Component> make() {
        using Inherited = void (Component::*)();
        std::unique_ptr<Component> component = std::make_unique<T>();
        component->_wants = {!std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>,
                             !std::is_same_v<decltype(&T::OnFrame), Inherited>,
                             !std::is_same_v<decltype(&T::OnAfterFrame), Inherited>};
        return component;
    }

private:
    friend class ComponentRegistry;
    friend class SceneObject;
    friend class World;

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the object's state calls for.
    void refresh();
    void finish();

    SceneObject* _object = nullptr;
    std::string_view _typeName;
    bool _enabled = true, _creating = false, _created = false, _running = false, _started = false, _finished = false;
    /// For each per-frame hook: whether the class has it, and its place in the world's list.
    std::array<bool, 3> _wants{};
    std::array<int, 3> _slots{-1, -1, -1};
};

template <class T>
T* SceneObject::get() const {
    for (const auto& component : _components)
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <class T>
T* SceneObject::add() {
    return static_cast<T*>(add(Component::make<T>()));
}

template <class T>
T* SceneObject::bind(std::string_view path) {
    SceneObject* holder = bind(path);
    if (T* component = holder->get<T>())
        return component;
    SceneObject* standIn = holder->standInFor(typeid(T));
    if constexpr (std::is_default_constructible_v<T>)
        return standIn->add<T>();
    else
        return nullptr;
}

} // namespace scrapline
