#pragma once

#include "engine/core/Service.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Routine.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace scrapline {

class Template;

/// A scene on its way in. It replaces the present one at the end of the first frame in which it is allowed to.
struct SceneLoad {
    /// 0.9 once it only waits for `allowActivation`, 1 when it has replaced the old scene.
    float progress = 0;
    bool allowActivation = true;
};

/// All scene objects, and the lists by which a frame reaches their components.
class World : public Service<World> {
public:
    enum class Hook { PhysicsStep, Frame, AfterFrame };

    /// `scenes` are the resource paths of the scenes, by index.
    World(ComponentRegistry registry, std::vector<std::string> scenes);
    ~World();

    static const std::vector<std::unique_ptr<SceneObject>>& roots() { return current()._roots; }
    /// By its path from the top ("Map/Press"); null when there is none.
    static SceneObject* find(std::string_view path);
    /// The first one on an active object.
    template <class T>
    static T* findComponent() {
        for (const auto& root : roots())
            if (root->active())
                if (const std::vector<T*> found = root->getInChildren<T>(); !found.empty())
                    return found.front();
        return nullptr;
    }
    /// Calls a described method of the object at a path. No such object or method is an error in the log.
    static void sendMessage(std::string_view object, std::string_view method, const std::string& text);
    /// Replaces a load that is still waiting.
    static std::shared_ptr<SceneLoad> loadSceneAsync(int index);
    /// Ends every object that is not kept across scenes and makes the new scene's, at once. Not from inside a frame.
    static void loadScene(std::string_view path);

    // The steps of a frame, for the `Engine`.
    void runFirstFrames();
    void run(Hook hook);
    void resumeRoutines(Wait wait);
    /// Destroys what was marked, then lets a waiting scene in.
    void endFrame();
    /// Every component that has been created and whose object is active, in hierarchy order.
    void notify(const std::function<void(Component&)>& notice);
    /// Ends every object.
    void clear();

private:
    friend class Component;
    friend class SceneObject;
    friend class Template;

    struct RunningRoutine {
        Ref<Component> owner;
        Routine routine;
        std::int64_t waitingSince;
        bool stopped = false;
    };

    void enlist(Component& component);
    void delist(Component& component);
    void startRoutine(Component& owner, Routine routine);
    void destroyMarked();

    ComponentRegistry _registry;
    std::vector<std::string> _scenes;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> _templates;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    /// A component that leaves a list leaves a null, which the next pass closes.
    std::array<std::vector<Component*>, 3> _hooks;
    std::array<bool, 3> _hasGaps{};
    std::vector<Ref<Component>> _awaitingFirstFrame;
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::shared_ptr<SceneLoad> _load;
    const Template* _loadedScene = nullptr;
    std::int64_t _frame = 0;
};

} // namespace scrapline
