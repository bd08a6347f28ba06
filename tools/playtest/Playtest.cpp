/*
 * Runs the whole game under a script: the constructor starts the engine with the options' folder,
 * seed, device and clock, and after that time passes only in the frames that the methods ask for.
 * Input goes through the current pointer, and a frame follows each act so that the game can take
 * it in. A target is either "x,y" in pixels with y from the top, or a path below the UI root, and
 * is resolved at the moment of use. Once the game has ended, no more frames are run.
 */
#include "tools/playtest/Playtest.h"

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "framework/RecycledList.h"
#include "framework/WindowSwitch.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

namespace scrapline {
namespace {

int framesIn(double seconds) {
    // Rounds to the nearest frame, so a time under half a frame gives 0.
    return static_cast<int>(std::lround(seconds * Playtest::framesPerSecond));
}

/// The live cell of the list on `object` for a step such as "[3]".
SceneObject* cellAt(const SceneObject& object, std::string_view step) {
    const auto* list = object.get<RecycledList>();
    int row = 0;
    // Cuts off the brackets, so "[3]" is read as 3. A row that has no live cell at present gives
    // null, just like an object without a list.
    if (!list || !parseNumber(step.substr(1, step.size() - 2), row))
        return nullptr;
    for (const Ref<RecycledCell>& cell : list->CurrentCells())
        if (cell->dataIndex == row)
            return cell->object();
    return nullptr;
}

} // namespace

Playtest::Playtest(Options options) : _options(std::move(options)), _problemsBefore(Log::problemCount()) {
    if (!_options.android)
        _options.android = std::make_shared<DesktopAndroid>();
    EngineSettings settings = gameSettings();
    // Put at the front of the folder list, ahead of the game's own.
    if (!_options.extraResources.empty())
        settings.resourceFolders.insert(settings.resourceFolders.begin(), _options.extraResources);
    settings.dataFolder = _options.dataFolder;
    settings.device = {_options.width, _options.height, _options.locale, [] { return true; },
                       [](const std::string& address) { Log::info("would open " + address); }};
    settings.seed = _options.seed;
    // The engine keeps `this`, so the object must stay where it is while the engine lives. Game
    // time follows the frames, not the real clock.
    settings.clock = [this] { return clock(); };
    settings.java = _options.android;

    std::string error;
    _engine = Engine::start(std::move(settings), error);
    if (!_engine)
        throw std::runtime_error(error);
    _engine->loadFirstScene();
    // The engine can start and the game still give up while its first scene loads, so this is
    // tested separately.
    if (Device::abandoned())
        throw std::runtime_error("the game gave up its start; see the log");
}

Playtest::~Playtest() = default;

DateTime Playtest::clock() const {
    // Worked out from the totals each time, so rounding does not pile up. Multiplying first keeps
    // part seconds: at 60 frames a second, 90 frames are 1500 ms, where dividing first would give
    // 1000.
    return {_options.clock.milliseconds + _awayMilliseconds + _frames * 1000 / framesPerSecond};
}

void Playtest::frames(int count) {
    for (int i = 0; i < count && !_ended; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Counted before the frame runs, so that the clock already shows the new time within it.
        ++_frames;
        _engine->frame(1.0f / framesPerSecond);
        _frameMilliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // `quit` sets `_ended`, which also stops this loop when frames are left over.
        if (Device::quitRequested())
            quit();
    }
}

void Playtest::wait(double seconds) {
    frames(framesIn(seconds));
}

void Playtest::waitForMainScreen() {
    // Both are frames. Any panel at all ends the wait, and a few more frames then let the start
    // settle.
    constexpr int longestLoad = 300, startUpFrames = 5;
    for (int waited = 0; panel().empty(); ++waited) {
        if (waited == longestLoad)
            throw std::runtime_error("the main screen has not come up");
        frames(1);
    }
    frames(startUpFrames);
}

// Press and release each run a frame, so a tap takes two and the game sees the pointer down in
// between.
void Playtest::tap(std::string_view target) {
    press(target);
    release();
}

void Playtest::press(std::string_view target) {
    Pointer::current().moveTo(pointOf(target));
    Pointer::current().press();
    frames(1);
}

void Playtest::release() {
    Pointer::current().release();
    frames(1);
}

void Playtest::drag(std::string_view from, std::string_view to, double seconds) {
    // Both ends are fixed before the press, because the press or the drag itself may move the
    // widgets they name.
    const Vec2 start = pointOf(from);
    const Vec2 end = pointOf(to);
    press(from);
    // At least one step, so the division below is sound and the pointer reaches the end even for a
    // time of 0.
    const int steps = std::max(framesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        Pointer::current().moveTo(lerp(start, end, static_cast<float>(step) / static_cast<float>(steps)));
        frames(1);
    }
    release();
}

void Playtest::wheel(std::string_view target, float notches) {
    Pointer::current().moveTo(pointOf(target));
    Pointer::current().scroll(notches);
    frames(1);
}

void Playtest::type(std::string_view text) {
    Pointer::current().type(text);
    frames(1);
}

void Playtest::away(double seconds) {
    if (_ended)
        return;
    _engine->pause();
    // The clock jumps between pause and resume, so the game finds the time gone when it comes
    // back. The frame count stays out of it, which keeps absences apart from time played.
    _awayMilliseconds += std::llround(seconds * 1000);
    _engine->resume();
    frames(1);
}

void Playtest::bridge(std::string_view text) {
    android().deliver(std::string(text));
    frames(1);
}

void Playtest::quit() {
    // Only the first call reaches the engine. `_ended` is set before the save is tried, so a
    // failed save is not tried again.
    if (!std::exchange(_ended, true) && !_engine->quit())
        throw std::runtime_error("the game could not be saved");
}

SceneObject* Playtest::find(std::string_view path) const {
    // An empty path gives this root itself, which is why `require` turns empty paths away.
    SceneObject* object = World::find("UI_Canvas/UI");
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it; the minimum keeps the cut within the text.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        object = step.starts_with('[') && step.ends_with(']') ? cellAt(*object, step) : object->find(step);
    }
    return object;
}

SceneObject& Playtest::require(std::string_view path) const {
    SceneObject* object = path.empty() ? nullptr : find(path);
    if (!object)
        throw std::runtime_error(fmt::format("there is no \"{}\"", path));
    return *object;
}

Vec2 Playtest::pointOf(std::string_view target) const {
    // Coordinates are tried first. Text with a comma that does not parse as two finite numbers is
    // taken as a path, and y is turned round because the pointer counts from the bottom.
    Vec2 point{0};
    if (const std::size_t comma = target.find(',');
        comma != std::string_view::npos && parseNumber(target.substr(0, comma), point.x) &&
        parseNumber(target.substr(comma + 1), point.y) && std::isfinite(point.x + point.y))
        return {point.x, static_cast<float>(_options.height) - point.y};
    const SceneObject& object = require(target);
    return Camera::main()->worldToScreen(object.worldMatrix().point(object.rect().center()));
}

// The counterpart of `pointOf`: it gives "x,y" with y from the top. The point is fixed and does
// not follow a widget that moves later.
std::string Playtest::worldTarget(Vec2 world) {
    const Vec2 point = Camera::main()->worldToScreen(world);
    return fmt::format("{},{}", point.x, static_cast<float>(Device::screenHeight()) - point.y);
}

std::string Playtest::text(std::string_view path) const {
    const Text* widget = require(path).get<Text>();
    if (!widget)
        throw std::runtime_error(fmt::format("\"{}\" is not a text", path));
    return widget->text();
}

std::string Playtest::panel() const {
    // No switch yet and no open panel both give an empty name, which `waitForMainScreen` waits to
    // see change.
    const WindowSwitch::PanelInfo* top = WindowSwitch::instance ? WindowSwitch::instance->CurPanel() : nullptr;
    return top ? top->name : "";
}

Picture Playtest::capture() {
    std::string error;
    // The window is made at the first capture and kept for later ones, so a run without pictures
    // does not open one here.
    if (!_options.window)
        _options.window = Window::offscreen(error);
    if (!_options.window)
        throw std::runtime_error(error);
    return RenderSystem::current().capture();
}

int Playtest::shot(const std::string& file) {
    if (!capture().writePng(file))
        throw std::runtime_error(fmt::format("cannot write \"{}\"", file));
    return RenderSystem::current().drawCalls();
}

} // namespace scrapline
