#pragma once

#include <string>

union SDL_Event;

namespace scrapline {

class Engine;
class Window;

/// Runs an engine in a window the way a phone would: the mouse is the finger, losing focus or minimising is the pause,
/// and closing the window, losing the display, SIGINT, SIGTERM and SIGHUP are the quit.
class DesktopLoop {
public:
    DesktopLoop(Engine& engine, Window& window) : _engine(engine), _window(window) {}

    /// From the first scene to the quit notice. Returns the exit code.
    int run();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleInput(const SDL_Event& event);
    void draw();

    Engine& _engine;
    Window& _window;
    bool _paused = false;
};

/// The folder for an app's files among the user's data, by the XDG rules; empty when there is no home either.
std::string userDataFolder(const std::string& appName);

} // namespace scrapline
