/*
 * Keeps the scene's tree: ownership, order among siblings, activity, path lookup and the
 * components on each object. A placed object is owned by one list, which `siblings` picks from
 * `_parent` and `_isStandIn`; `adopt` and `detach` move it in and out. Changes of activity go
 * through `refreshActivity`, which settles the flags of a whole branch before it refreshes any
 * component. Hooks can run inside these methods and change the tree, so the order of steps
 * matters.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace scrapline {
namespace {

std::string readableName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : type.name();
    // "scrapline::Image" gives "Image". Without a colon `rfind` returns `npos`, and adding 1 wraps
    // it to 0, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

void collect(SceneObject& object, bool includeInactive, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (const auto& child : object.children())
        if (includeInactive || child->active())
            collect(*child, includeInactive, found);
}

Description::Method methodOf(Component& component, std::string_view name) {
    Description description;
    component.describe(description);
    const Description::Method* method = description.findMethod(name);
    // Returned by value, since the description it was found in ends with this call. An empty
    // method tests false and means that there is none.
    return method ? *method : nullptr;
}

} // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::create(std::string name, SceneObject* parent) {
    return adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent);
}

SceneObject* SceneObject::adopt(std::unique_ptr<SceneObject> owned, SceneObject* parent) {
    SceneObject* object = owned.get();
    object->_parent = parent;
    // `_parent` must be set by now, because `siblings` chooses the list by it. Activity comes
    // last, so hooks find the object in its new place.
    object->siblings().push_back(std::move(owned));
    object->markMoved();
    object->refreshActivity();
    return object;
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    const auto place = siblings().begin() + siblingIndex();
    // Moved out first, so that `erase` destroys an empty pointer and not the object. `_parent`
    // keeps its old value until `adopt` sets it.
    std::unique_ptr<SceneObject> owned = std::move(*place);
    siblings().erase(place);
    return owned;
}

void SceneObject::destroy() {
    if (!_isStandIn && !std::exchange(_doomed, true))
        World::current()._doomedObjects.emplace_back(this);
}

void SceneObject::keepAcrossScenes() {
    if (_parent)
        _parent->keepAcrossScenes();
    else
        _kept = true;
}

std::string SceneObject::path() const {
    return _parent ? _parent->path() + "/" + _name : _name;
}

void SceneObject::active(bool on) {
    if (std::exchange(_active, on) != on)
        refreshActivity();
}

void SceneObject::refreshActivity() {
    // Every flag is right before the first hook runs.
    std::vector<Ref<SceneObject>> changed;
    spreadActivity(changed);
    // A component that a hook adds to this object is refreshed by `add` and then met again by this
    // loop.
    for (const Ref<SceneObject>& object : changed)
        for (std::size_t i = 0; i < object->_components.size(); ++i)
            object->_components[i]->refresh();
}

void SceneObject::spreadActivity(std::vector<Ref<SceneObject>>& changed) {
    const bool now = _active && !_isStandIn && (!_parent || _parent->_activeInScene);
    // What lies below depends on this object only through `_activeInScene`, so an unchanged flag
    // ends the walk.
    if (std::exchange(_activeInScene, now) == now)
        return;
    for (const auto& child : _children)
        child->spreadActivity(changed);
    // Added after its children, so their hooks run first: switching off A with a child B gives the
    // order B, A.
    changed.emplace_back(this);
}

void SceneObject::finish() {
    // By index: a hook may add to either list.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->finish();
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->finish();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() const {
    if (_isStandIn)
        return _parent->_standIns;
    return _parent ? _parent->_children : World::current()._roots;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPlace) {
    if (_isStandIn || (parent && parent->isWithin(this))) {
        Log::error(fmt::format("\"{}\" cannot be moved there", path()));
        return;
    }
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Affine oldSpace = parentMatrix();
    adopt(detach(), parent);
    if (keepWorldPlace) {
        position(worldPosition);
        rotation(worldRotation);
        // The axis lengths of this matrix are the ratio of the old parent's scale to the new
        // one's. Going from a parent scaled by 2 to one scaled by 4 gives 0.5, so a local scale of
        // 1 becomes 0.5 and the world size stays 2.
        const Affine change = parentMatrix().inverse() * oldSpace;
        localScale(_scale * Vec3(length(change.xAxis), length(change.yAxis), 1));
    }
    for (SceneObject* object : subtree(true))
        for (std::size_t i = 0; i < object->_components.size(); ++i)
            if (object->_components[i]->_created)
                object->_components[i]->OnParentChanged();
}

SceneObject* SceneObject::child(int index) const {
    return index >= 0 && index < childCount() ? _children[index].get() : nullptr;
}

int SceneObject::siblingIndex() const {
    const auto& all = siblings();
    return static_cast<int>(std::ranges::find(all, this, &std::unique_ptr<SceneObject>::get) - all.begin());
}

void SceneObject::siblingIndex(int index) {
    std::unique_ptr<SceneObject> owned = detach();
    // Clamped after the removal: with three siblings, index 3 becomes 2, which is the last place
    // again. `moveToLastSibling` relies on this.
    siblings().insert(siblings().begin() + std::clamp(index, 0, static_cast<int>(siblings().size())), std::move(owned));
}

void SceneObject::moveToLastSibling() {
    siblingIndex(static_cast<int>(siblings().size()));
}

bool SceneObject::isWithin(const SceneObject* ancestor) const {
    return this == ancestor || (_parent && _parent->isWithin(ancestor));
}

SceneObject* SceneObject::find(std::string_view path) {
    if (path.empty())
        return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no slash after it, hence the `min`: "A/B" leaves "B", then "B" leaves "",
    // which ends the search at that child.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == ".")
        return find(path);
    if (step == "..")
        return _parent ? _parent->find(path) : nullptr;
    // The first child of that name decides. A later one with the same name is not tried, even if
    // the rest of the path exists only there.
    for (const auto& child : _children)
        if (child->_name == step)
            return child->find(path);
    return nullptr;
}

SceneObject* SceneObject::bind(std::string_view path) {
    SceneObject* found = find(path);
    return found ? found : standIn(fmt::format("no child \"{}\"", path));
}

SceneObject* SceneObject::standInFor(const std::type_info& missing) {
    return standIn(fmt::format("no component {}", readableName(missing)));
}

SceneObject* SceneObject::standIn(std::string_view problem) {
    if (_isStandIn)
        return this;
    Log::error(fmt::format("{}{}{}: {}", _source, _source.empty() ? "" : ".json: ", path(), problem));
    std::unique_ptr<SceneObject> object(new SceneObject("(missing)"));
    // Set before `adopt`, which then files the object under `_standIns` and leaves it inactive.
    object->_isStandIn = true;
    return adopt(std::move(object), this);
}

Component* SceneObject::add(std::unique_ptr<Component> component) {
    Component* added = _components.emplace_back(std::move(component)).get();
    // `refresh` can run hooks, and these need the component's object.
    added->_object = this;
    added->refresh();
    return added;
}

std::vector<SceneObject*> SceneObject::subtree(bool includeInactive) {
    std::vector<SceneObject*> found;
    collect(*this, includeInactive, found);
    return found;
}

bool SceneObject::sendMessage(std::string_view method, const std::string& text) {
    bool answered = false;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (const Description::Method receiver = methodOf(*_components[i], method)) {
            receiver(text);
            answered = true;
        }
    }
    return answered;
}

bool SceneObject::answers(std::string_view method) const {
    return std::ranges::any_of(_components, [method](const auto& component) { return !!methodOf(*component, method); });
}

} // namespace scrapline
