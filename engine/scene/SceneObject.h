#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace scrapline {

class Component;

/// A node of the scene: a name, a transform with a rectangle, components and children. It owns the last two.
/// Include "engine/scene/Component.h" to use it.
///
/// The world is flat: y grows upward, angles are degrees counter-clockwise, and z is only carried along.
/// An object outside the interface leaves its rectangle empty, so its anchored and local positions are the same.
class SceneObject final : public Trackable {
public:
    /// A new, empty, active object; at the top of the scene when it has no parent.
    static SceneObject* create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;
    /// Removes the object with all below it at the end of the frame.
    void destroy();
    bool isBeingDestroyed() const { return _doomed; }
    /// Lets the top object of its tree survive scene changes.
    void keepAcrossScenes();

    const std::string& name() const { return _name; }
    void name(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string path() const;
    /// The physics layer, 0 to 31.
    int layer() const { return _layer; }
    void layer(int layer) { _layer = layer; }

    /// Its own flag.
    bool active() const { return _active; }
    void active(bool on);
    /// It and all above it are active.
    bool activeInScene() const { return _activeInScene; }

    // Hierarchy

    SceneObject* parent() const { return _parent; }
    /// Moves it last under `parent` (null: to the top), keeping its local values unless `keepWorldPlace`.
    void setParent(SceneObject* parent, bool keepWorldPlace = false);
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    SceneObject* child(int index) const;
    int siblingIndex() const;
    void siblingIndex(int index);
    void moveToLastSibling();
    /// Whether it is `ancestor` or lies below it.
    bool isWithin(const SceneObject* ancestor) const;
    /// The object at a child path ("A/B"; ".." goes up, "" and "." are itself), active or not; null when there is none.
    SceneObject* find(std::string_view path);
    /// Like `find`, for a path that the template must have. A missing one is an error that names the template and
    /// the path, and gives a stand-in that is never shown, so the result is never null.
    SceneObject* bind(std::string_view path);

    // Components

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    /// The first component that is a `T` (a class or an interface); null when there is none.
    template <class T>
    T* get() const;
    /// The component at a child path that the template must have; a stand-in and an error otherwise.
    template <class T>
    T* bind(std::string_view path = {});
    /// On an active object the new component is created and enabled at once.
    template <class T>
    T* add();
    Component* add(std::unique_ptr<Component> component);
    template <class T>
    T* getOrAdd() {
        T* component = get<T>();
        return component ? component : add<T>();
    }
    /// On this object or the nearest above it that has one.
    template <class T>
    T* getInParents() const {
        T* component = get<T>();
        return component || !_parent ? component : _parent->getInParents<T>();
    }
    /// This object, then all below it, depth first. Inactive branches below it are left out unless asked for.
    std::vector<SceneObject*> subtree(bool includeInactive = false);
    /// The first `T` of each object of the `subtree`.
    template <class T>
    std::vector<T*> getInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        for (SceneObject* object : subtree(includeInactive))
            if (T* component = object->get<T>())
                found.push_back(component);
        return found;
    }
    /// Calls the described method of that name on each of its components that has one. Returns whether any had.
    bool sendMessage(std::string_view method, const std::string& text = {});
    /// Whether `sendMessage` would find the method.
    bool answers(std::string_view method) const;

    // Transform

    /// Of its pivot, from the parent's pivot.
    Vec3 localPosition() const;
    void localPosition(Vec3 position);
    float localRotation() const { return _rotation; }
    void localRotation(float degrees);
    Vec3 localScale() const { return _scale; }
    void localScale(Vec3 scale);
    /// In the world.
    Vec3 position() const;
    void position(Vec3 position);
    /// The sum of its own and its ancestors' turns; a mirror above it does not count.
    float rotation() const;
    void rotation(float degrees);
    /// From its own space to the world.
    const Affine& worldMatrix() const {
        if (_worldStale)
            updateWorld();
        return _world;
    }
    /// Sets world position and local rotation together, as the physics does for every body in every step.
    void place(Vec2 worldPosition, float localDegrees);

    // Rectangle

    /// Of its pivot, from the point between its anchors that the pivot stands for.
    Vec2 anchoredPosition() const { return Vec2(_anchored); }
    void anchoredPosition(Vec2 position) { anchoredPosition3D({position, _anchored.z}); }
    Vec3 anchoredPosition3D() const { return _anchored; }
    void anchoredPosition3D(Vec3 position);
    /// Fractions of the parent's rectangle.
    Vec2 anchorMin() const { return _anchorMin; }
    void anchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return _anchorMax; }
    void anchorMax(Vec2 anchor);
    Vec2 pivot() const { return _pivot; }
    void pivot(Vec2 pivot);
    /// Its size less the distance between its anchors.
    Vec2 sizeDelta() const { return _sizeDelta; }
    void sizeDelta(Vec2 size);
    /// Its lower left corner from the lower left anchor.
    Vec2 offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
    void offsetMin(Vec2 offset);
    /// Its upper right corner from the upper right anchor.
    Vec2 offsetMax() const { return offsetMin() + _sizeDelta; }
    void offsetMax(Vec2 offset);
    /// In its own space, whose origin is the pivot.
    Rect rect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> localCorners() const;
    std::array<Vec2, 4> worldCorners() const;

private:
    friend class Component;
    friend class Template;
    friend class World;

    explicit SceneObject(std::string name);
    std::vector<std::unique_ptr<SceneObject>>& siblings() const;
    /// Brings `activeInScene` up to date from here down, then runs the hooks that follow from it.
    void refreshActivity();
    void spreadActivity(std::vector<Ref<SceneObject>>& changed);
    /// Makes the object the last child of `parent`, or the last top object.
    static SceneObject* adopt(std::unique_ptr<SceneObject> owned, SceneObject* parent);
    std::unique_ptr<SceneObject> detach();
    /// Disables and ends every component from here down.
    void finish();
    SceneObject* standInFor(const std::type_info& missing);
    SceneObject* standIn(std::string_view problem);
    const Affine& parentMatrix() const;
    Rect parentRect() const;
    Vec2 anchorPoint() const;
    template <class T>
    void change(T& value, T to);
    void markMoved();
    void updateWorld() const;

    std::string _name;
    /// The resource path of the template it was made from.
    std::string_view _source;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _standIns;
    int _layer = 0;
    bool _active = true, _activeInScene = false, _doomed = false, _kept = false, _isStandIn = false;

    Vec3 _anchored{0}, _scale{1};
    float _rotation = 0;
    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{0};
    mutable Affine _world;
    mutable float _worldZ = 0;
    mutable bool _worldStale = true;
};

} // namespace scrapline
