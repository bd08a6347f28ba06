#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scrapline {

class JavaRuntime;

/// Everything that differs from one run to the next. The same settings and input give the same run.
struct EngineSettings {
    /// Searched first to last.
    std::vector<std::string> resourceFolders;
    std::string dataFolder;
    DeviceProfile device;
    std::uint64_t seed = 1;
    /// The system's clock when empty.
    std::function<DateTime()> clock;
    std::shared_ptr<JavaRuntime> java;
    bool sound = false;
    /// The game's components; the engine adds its own.
    ComponentRegistry components;
};

/// One run of the game: it owns the services and takes them through the frames. Only one exists at a time.
class Engine {
public:
    /// With an empty scene. Null, with one plain sentence in `error`, when it cannot start.
    static std::unique_ptr<Engine> start(EngineSettings settings, std::string& error);
    /// Without `quit` before it, this is to the store as if the process had been killed.
    ~Engine();

    /// Loads the first of the "scenes" in resources/Scenes/Settings.json.
    void loadFirstScene();
    /// One frame of `seconds`; `draw`, if given, is called at the point where the frame is to be drawn.
    void frame(float seconds, const std::function<void()>& draw = {});
    /// The pause notice. No frames are to be run until `resume`. What was written to the store since the last pause
    /// reaches the disk here and at `quit`, and nowhere else, so that a kill loses all of it together: a leave time or
    /// a day written at a return never gets ahead of the state that was saved with the one before.
    void pause();
    /// The resume and focus notices.
    void resume();
    /// The quit notice, after resume and focus if it was paused. Returns whether everything has been saved.
    bool quit();

private:
    struct Services;
    explicit Engine(std::unique_ptr<Services> services);
    void notifyResumed();
    bool commit();

    std::unique_ptr<Services> _services;
    bool _paused = false;
};

} // namespace scrapline
