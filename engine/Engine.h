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
class JavaScreen;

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
    /// While the Java side shows a screen over the game, the game is paused: the time goes to that screen, which gets
    /// the pointer and is drawn over the game as it stood, and the frame that follows it is the game's next one.
    void frame(float seconds, const std::function<void()>& draw = {});
    /// The pause notice. No frames are to be run until `resume`. What was written to the store since the last pause
    /// reaches the disk here and at `quit`, and nowhere else, so that a kill loses all of it together: a leave time or
    /// a day written at a return never gets ahead of the state that was saved with the one before.
    void pause();
    /// The resume and focus notices, unless the Java side still shows a screen over the game.
    void resume();
    /// The quit notice, after resume and focus if it was paused. Returns whether everything has been saved.
    bool quit();

private:
    struct Services;
    explicit Engine(std::unique_ptr<Services> services);
    /// Returns whether the screen is still up.
    bool runCovered(float seconds, const std::function<void()>& draw);
    void cover(std::shared_ptr<JavaScreen> screen);
    void notifyPaused();
    void notifyResumed();
    bool commit();

    std::unique_ptr<Services> _services;
    /// Between `pause` and `resume`.
    bool _paused = false;
    /// What the Java side shows over the game.
    std::shared_ptr<JavaScreen> _cover;
};

} // namespace scrapline
