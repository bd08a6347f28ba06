/*
 * Takes one game from start to quit: `start` checks the resources and opens the store, then
 * `frame` runs the services in a fixed order, with input and messages before game code and UI,
 * rendering and sound after it. Two things can suspend the game, `_paused` and `_cover`; the pause
 * notices go out when the first sets in, the resume notices when the last one ends. Notices come
 * before `commit`, so what components write in answer to them is saved too.
 */
#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Streams.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Http.h"
#include "engine/platform/Java.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

namespace scrapline {
namespace {

constexpr std::string_view settingsPath = "Scenes/Settings";

// The settings file must be readable by now, which `start` makes sure of, because the result is
// dereferenced directly. The listed order is kept, so scene 0 is the first one in the file.
std::vector<std::string> settingsList(std::string_view name) {
    std::vector<std::string> texts;
    for (const Json& item : (*Resources::json(settingsPath))[name].items())
        texts.push_back(item.asString());
    return texts;
}

ComponentRegistry withEngineComponents(ComponentRegistry registry) {
    registerAnimationComponents(registry);
    registerPhysicsComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    return registry;
}

} // namespace

/// In the order in which they depend on each other.
struct Engine::Services {
    // Members are built in declaration order and destroyed in reverse, so `resources` outlives the
    // rest and `world`, declared last, goes first.
    Services(std::unique_ptr<Resources> openResources, std::unique_ptr<Prefs> openPrefs, EngineSettings settings)
        : resources(std::move(openResources)), prefs(std::move(openPrefs)), random(settings.seed),
          clock(std::move(settings.clock)), device(std::move(settings.device)), java(std::move(settings.java)),
          audio(settings.sound), render(settingsList("sortingLayers")),
          world(withEngineComponents(std::move(settings.components)), settingsList("scenes")) {}

    std::unique_ptr<Resources> resources;
    std::unique_ptr<Prefs> prefs;
    Time time;
    Random random;
    Clock clock;
    Device device;
    Java java;
    Http http;
    Audio audio;
    Sprites sprites;
    RenderSystem render;
    Physics physics;
    Timers timers;
    TweenSystem tweens;
    AnimationSystem animations;
    UiSystem ui;
    Pointer pointer;
    World world;
};

std::unique_ptr<Engine> Engine::start(EngineSettings settings, std::string& error) {
    auto resources = std::make_unique<Resources>(settings.resourceFolders);
    if (!Resources::json(settingsPath)) {
        // For the folders a and b this reads "the resources are not in a or b".
        error = fmt::format("the resources are not in {}", fmt::join(settings.resourceFolders, " or "));
        return nullptr;
    }
    std::unique_ptr<Prefs> prefs = Prefs::open(settings.dataFolder, error);
    if (!prefs)
        return nullptr;
    return std::unique_ptr<Engine>(
        new Engine(std::make_unique<Services>(std::move(resources), std::move(prefs), std::move(settings))));
}

Engine::Engine(std::unique_ptr<Services> services) : _services(std::move(services)) {}

// The world is emptied while the other services still exist, since they are destroyed after this
// body. Nothing is committed here.
Engine::~Engine() {
    _services->world.clear();
    ResetAfterRun::runAll();
}

void Engine::loadFirstScene() {
    World::loadSceneAsync(0);
    _services->world.endFrame();
}

void Engine::frame(float seconds, const std::function<void()>& draw) {
    Services& services = *_services;
    World& world = services.world;
    // When the screen closes, `runCovered` returns false and this same call goes on to a full game
    // frame with the same `seconds`.
    if (Device::abandoned() || (_cover && runCovered(seconds, draw)))
        return;
    services.time.beginFrame(seconds);

    for (const Java::Message& message : services.java.takeMessages())
        World::sendMessage(message.object, message.method, message.text);
    services.http.update();
    world.runFirstFrames();

    // Physics takes `Time::deltaTime()` rather than `seconds`, which is why `beginFrame` has to
    // come first.
    services.physics.advance(Time::deltaTime());
    services.pointer.update();

    // What a press has just opened is set up before it is first drawn, and so is what the frame's own work opens.
    world.runFirstFrames();
    world.run(World::Hook::Frame);
    world.resumeRoutines(Wait::nextFrame);
    services.timers.update();
    services.tweens.update();
    services.animations.update();
    world.runFirstFrames();

    world.run(World::Hook::AfterFrame);
    services.ui.update();
    services.render.update();
    services.audio.update();

    if (draw)
        draw();

    world.resumeRoutines(Wait::endOfFrame);
    world.endFrame();
    // Asked for last, so that the game's frame is drawn and ended before the pause notices go out;
    // the screen gets its first time in the next call.
    if (std::shared_ptr<JavaScreen> screen = Java::runtime().screen())
        cover(std::move(screen));
}

bool Engine::runCovered(float seconds, const std::function<void()>& draw) {
    _services->pointer.handOver([this](bool pressed, Vec2 point) { _cover->touch(pressed, point); });
    if (_cover->advance(seconds)) {
        if (draw)
            draw();
        return true;
    }
    // The overlay holds a bare pointer to the screen, so it is emptied before anything draws
    // again. If `_paused` is still set, the notices are left to `resume`, which then finds
    // `_cover` null.
    _cover.reset();
    _services->render.overlay({});
    if (!_paused) {
        _services->audio.pause(false);
        notifyResumed();
    }
    return false;
}

void Engine::cover(std::shared_ptr<JavaScreen> screen) {
    _cover = std::move(screen);
    _services->render.overlay([cover = _cover.get()](Painter& painter) { cover->draw(painter); });
    if (!_paused) {
        notifyPaused();
        commit();
    }
}

// The exchange comes first, so the flag is recorded even under a cover. Take screen up, `pause`,
// `resume`, screen closed: `cover` sends the pause notices, the two calls just change the flag,
// and `runCovered` sends the resume notices.
void Engine::pause() {
    if (std::exchange(_paused, true) || _cover)
        return;
    notifyPaused();
    commit();
}

void Engine::resume() {
    if (!std::exchange(_paused, false) || _cover)
        return;
    _services->audio.pause(false);
    notifyResumed();
}

void Engine::notifyPaused() {
    _services->pointer.cancel();
    _services->world.notify([](Component& component) { component.OnApplicationFocus(false); });
    _services->world.notify([](Component& component) { component.OnApplicationPause(true); });
    _services->audio.pause(true);
}

// Audio is left to the callers, so that `quit` can send these notices without starting the sound
// again.
void Engine::notifyResumed() {
    _services->world.notify([](Component& component) { component.OnApplicationPause(false); });
    _services->world.notify([](Component& component) { component.OnApplicationFocus(true); });
}

bool Engine::quit() {
    if (Device::abandoned())
        return false;
    // A paused game first learns of the time it was away, or the quit would pass that off as time played.
    if (_paused || _cover)
        notifyResumed();
    _paused = false;
    _cover.reset();
    _services->render.overlay({});
    _services->world.notify([](Component& component) { component.OnApplicationQuit(); });
    return commit();
}

// False means either an abandoned device, where the store is not touched, or a failed write;
// `quit` passes it on, while `pause` and `cover` ignore it.
bool Engine::commit() {
    return !Device::abandoned() && _services->prefs->commit();
}

} // namespace scrapline
