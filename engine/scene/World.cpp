/*
 * Keeps the objects of a scene and drives their components through each frame. A component passes
 * through enlist twice: first into a queue, then, once runFirstFrames has started it, into the
 * hook lists that run walks. Hooks can change those lists, the routines and the doomed objects in
 * mid-pass, so removal is first marked and carried out later by run, resumeRoutines or
 * destroyMarked. loadSceneAsync only records a request; endFrame acts on it, then advances the
 * frame counter that routines are timed by.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {
namespace {

// Indexed by the value of World::Hook, so the order here must match that enum.
constexpr std::array hookMethods{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAfterFrame};
constexpr float progressWhileHeld = 0.9f;

} // namespace

World::World(ComponentRegistry registry, std::vector<std::string> scenes)
    : _registry(std::move(registry)), _scenes(std::move(scenes)) {}

// Members are destroyed in reverse order of declaration, so without this call the objects in
// _roots would outlive the hook and routine lists that delist writes to.
World::~World() {
    clear();
}

// For "Map/Press" the root "Map" is asked for "Press". For "Map" alone the min keeps the offset at
// 3, the end of the path, and the root is asked for an empty rest. Only the first root with a
// matching name is searched.
SceneObject* World::find(std::string_view path) {
    const std::string_view top = path.substr(0, path.find('/'));
    for (const auto& root : roots())
        if (root->name() == top)
            return root->find(path.substr(std::min(top.size() + 1, path.size())));
    return nullptr;
}

void World::sendMessage(std::string_view object, std::string_view method, const std::string& text) {
    SceneObject* receiver = find(object);
    if (!receiver || !receiver->sendMessage(method, text))
        Log::error(
            fmt::format("no object \"{}\" takes the message \"{}\"", Log::escaped(object), Log::escaped(method)));
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(int index) {
    World& world = current();
    // A load that was still waiting is dropped here; whoever holds it sees its progress stay at
    // 0.9.
    world._load = std::make_shared<SceneLoad>(SceneLoad{progressWhileHeld});
    // Reading a scene takes less than a frame, so it is ready by the time the caller looks.
    const bool known = index >= 0 && index < std::ssize(world._scenes);
    world._loadedScene = known ? Template::load(world._scenes[index]) : nullptr;
    if (!known)
        Log::error(fmt::format("there is no scene {}", index));
    return world._load;
}

// The template is looked up before anything is destroyed, so a scene that cannot be loaded leaves
// the present one standing.
void World::loadScene(std::string_view path) {
    const Template* scene = Template::load(path);
    if (!scene)
        return;
    for (const auto& root : roots())
        if (!root->_kept)
            root->destroy();
    // The old objects have to be gone before the new scene's are made, or both would exist side by
    // side.
    current().destroyMarked();
    scene->instantiateAsScene();
}

void World::enlist(Component& component) {
    if (!component._started) {
        _awaitingFirstFrame.emplace_back(&component);
        return;
    }
    for (std::size_t hook = 0; hook < _hooks.size(); ++hook) {
        // A slot of -1 means "not in this list", so enlisting a component again does not add it
        // twice.
        if (component._wants[hook] && component._slots[hook] < 0) {
            component._slots[hook] = static_cast<int>(_hooks[hook].size());
            _hooks[hook].push_back(&component);
        }
    }
}

void World::delist(Component& component) {
    for (std::size_t hook = 0; hook < _hooks.size(); ++hook) {
        if (const int slot = std::exchange(component._slots[hook], -1); slot >= 0) {
            // The entry is nulled rather than erased: run may be walking this list, and the slots
            // stored in the other components must stay right.
            _hooks[hook][slot] = nullptr;
            _hasGaps[hook] = true;
        }
    }
    for (const auto& running : _routines)
        if (running->owner == &component)
            running->stopped = true;
}

void World::runFirstFrames() {
    // By index: what these hooks make has its first frame in the same pass.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i];
        // A component that is gone, not running or already started by now is passed over, and the
        // queue is emptied afterwards all the same.
        if (!component || !component->_running || component->_started)
            continue;
        // Set before enlist, which would otherwise put the component back into the queue instead
        // of the hook lists.
        component->_started = true;
        enlist(*component);
        component->OnFirstFrame();
    }
    _awaitingFirstFrame.clear();
}

void World::run(Hook hook) {
    const auto index = static_cast<std::size_t>(hook);
    std::vector<Component*>& list = _hooks[index];
    // Closing [A, null, B] gives [A, B] and moves B's slot from 2 to 1. The flag is cleared before
    // the hooks run, so a gap they make is closed by the next pass.
    if (std::exchange(_hasGaps[index], false)) {
        std::erase(list, nullptr);
        for (std::size_t slot = 0; slot < list.size(); ++slot)
            list[slot]->_slots[index] = static_cast<int>(slot);
    }
    // One that joins during the pass waits for the next, so none is called twice.
    for (std::size_t slot = 0, count = list.size(); slot < count; ++slot)
        if (Component* component = list[slot])
            (component->*hookMethods[index])();
}

void World::startRoutine(Component& owner, Routine routine) {
    // The first stretch of the routine runs at once. It is kept only if it has more to do and its
    // owner's object is still active after that stretch.
    if (routine.resume() && owner.object()->activeInScene())
        _routines.push_back(std::make_unique<RunningRoutine>(RunningRoutine{&owner, std::move(routine), _frame}));
}

void World::resumeRoutines(Wait wait) {
    // The count is taken first, so routines started during the pass wait for a later one. Each is
    // held by pointer, which keeps the reference valid when the vector grows.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& running = *_routines[i];
        const bool due =
            running.routine.waiting() == wait && (wait == Wait::endOfFrame || running.waitingSince < _frame);
        if (!due || running.stopped || !running.owner)
            continue;
        // Stamped before resuming, so a routine that waits for a frame again is not due until
        // _frame has advanced. A wait for the end of the frame ignores the stamp and can be met in
        // the same frame.
        running.waitingSince = _frame;
        if (!running.routine.resume())
            running.stopped = true;
    }
    std::erase_if(_routines, [](const auto& running) { return running->stopped || !running->owner; });
}

void World::destroyMarked() {
    // The hooks of what is destroyed may mark more.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // The list is swapped for an empty one, so that hooks can mark more while this batch is
        // worked through; the outer loop picks those up.
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component)
                continue;
            component->finish();
            auto& all = component->object()->_components;
            all.erase(std::ranges::find(all, component.get(), &std::unique_ptr<Component>::get));
        }
        // All hooks first, so that they still find whatever goes together with them.
        const std::vector<Ref<SceneObject>> objects = std::exchange(_doomedObjects, {});
        for (const Ref<SceneObject>& object : objects)
            if (object)
                object->finish();
        for (const Ref<SceneObject>& object : objects) {
            if (object) {
                object->finish();
                object->detach();
            }
        }
    }
}

void World::endFrame() {
    destroyMarked();
    if (_load && _load->allowActivation) {
        // _load is emptied before the scene changes, so a load requested by a hook during the
        // change is kept for a later frame.
        std::exchange(_load, nullptr)->progress = 1;
        if (_loadedScene)
            loadScene(_loadedScene->path());
    }
    ++_frame;
}

// Receivers are gathered first because a notice may change the hierarchy. Those destroyed by an
// earlier notice are skipped, while those that were merely deactivated still get theirs.
void World::notify(const std::function<void(Component&)>& notice) {
    std::vector<Ref<Component>> receivers;
    for (const auto& root : _roots)
        for (const SceneObject* object : root->subtree())
            for (const auto& component : object->components())
                if (component->_created && object->activeInScene())
                    receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers)
        if (receiver)
            notice(*receiver);
}

void World::clear() {
    // Repeated because hooks that run during destruction may make new roots.
    while (!_roots.empty()) {
        for (const auto& root : _roots)
            root->destroy();
        destroyMarked();
    }
    _routines.clear();
}

} // namespace scrapline
