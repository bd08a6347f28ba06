#include "engine/platform/DesktopLoop.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Pointer.h"

#include <SDL.h>
#include <fmt/core.h>
#include <semaphore.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace scrapline {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a longer stall the game goes on as if only this much had passed.
constexpr Seconds longestFrame{0.1f};

/// Turns the signals that ask a program to end into SDL's quit event, which also wakes a paused game.
/// A handler may do no more than post a semaphore, so a thread does the rest.
class QuitSignals {
public:
    QuitSignals() {
        sem_init(&_posted, 0, 0);
        _waiter = std::thread([this] {
            while (!_ending) {
                SDL_Event quit{.type = SDL_QUIT};
                if (sem_wait(&_posted) == 0)
                    SDL_PushEvent(&quit);
            }
        });
        for (const int number : {SIGINT, SIGTERM, SIGHUP})
            std::signal(number, [](int) { sem_post(&_posted); });
    }
    // The handlers stay, so that a second signal cannot cut the last save short.
    ~QuitSignals() {
        _ending = true;
        sem_post(&_posted);
        _waiter.join();
    }

private:
    static inline sem_t _posted;
    std::atomic<bool> _ending = false;
    std::thread _waiter;
};

/// X11's library calls `exit` when the display or the window is taken away, as at a logout. A thread's own objects
/// end there ahead of every static one, so this one can still give the quit notice to a whole game.
struct QuitAtExit {
    ~QuitAtExit() {
        if (engine)
            engine->quit();
    }
    Engine* engine = nullptr;
};

/// Widgets and cars that are out of sight lie behind the bars of a letterboxed window.
bool isOnScreen(Vec2 point) {
    return Rect::between(Vec2(0), {Device::screenWidth(), Device::screenHeight()}).contains(point);
}

} // namespace

int DesktopLoop::run() {
    const QuitSignals signals;
    _engine.loadFirstScene();
    thread_local QuitAtExit atExit;
    atExit.engine = &_engine;
    if (!Device::quitRequested())
        _window.show();

    const Steady::time_point start = Steady::now();
    Steady::time_point due = start;
    int lateFrames = 0;
    while (!Device::quitRequested()) {
        SDL_Event event;
        if (_paused) {
            if (SDL_WaitEvent(&event))
                handle(event);
            due = Steady::now();
            continue;
        }
        while (SDL_PollEvent(&event))
            handle(event);
        if (_paused || Device::quitRequested())
            continue;

        // Frames that come on time all count the same, which keeps motion even. A late one makes up for the delay.
        const Seconds period(1.0f / static_cast<float>(Device::targetFrameRate()));
        Seconds step = period;
        if (const Seconds late = Steady::now() - due; late > period) {
            ++lateFrames;
            step = std::min(period + late, longestFrame);
            due = Steady::now();
        }
        _engine.frame(step.count(), [this] { draw(); });
        due += std::chrono::duration_cast<Steady::duration>(period);
        std::this_thread::sleep_until(due);
    }

    atExit.engine = nullptr;
    Log::debug(fmt::format("{} frames, {} of them late, in {:.2f} s", Time::frameCount(), lateFrames,
                           Seconds(Steady::now() - start).count()));
    if (_engine.quit() || Device::abandoned())
        return Device::exitCode();
    Log::error("the game could not be saved; the last good save is kept");
    return EXIT_FAILURE;
}

void DesktopLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        Device::quit();
    else if (event.type == SDL_WINDOWEVENT)
        handleWindowEvent(event.window.event);
    else if (!_paused)
        handleInput(event);
}

void DesktopLoop::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        _paused = true;
        _engine.pause();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _paused = false;
        _engine.resume();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (_paused)
            draw();
        break;
    default: break;
    }
}

void DesktopLoop::handleInput(const SDL_Event& event) {
    Pointer& pointer = Pointer::current();
    switch (event.type) {
    case SDL_MOUSEMOTION: pointer.moveTo(_window.screenPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        const Vec2 point = _window.screenPoint(event.button.x, event.button.y);
        pointer.moveTo(point);
        if (event.type == SDL_MOUSEBUTTONUP)
            pointer.release();
        else if (isOnScreen(point))
            pointer.press();
        break;
    }
    case SDL_MOUSEWHEEL: pointer.scroll(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: pointer.type(event.text.text); break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            pointer.backspace();
        break;
    default: break;
    }
}

void DesktopLoop::draw() {
    const glm::ivec2 size = _window.drawableSize();
    RenderSystem::current().draw(size.x, size.y);
    _window.verticalSync(Device::verticalSync());
    _window.present();
}

std::string userDataFolder(const std::string& appName) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/" + appName;
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/" + appName : "";
}

} // namespace scrapline
