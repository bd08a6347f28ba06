/*
 * Drives a real engine by hand for one test at a time. The helpers move time only through
 * `frames`, which advances `now` and then runs the engine; waits, taps and drags are built from
 * it. `SetUp` and `restart` both go through `start`, so `configure` runs again for each new
 * engine.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

#include <gmock/gmock.h>

namespace scrapline {
namespace {

constexpr int framesPerSecond = 30;

// Rounds to the nearest frame, so 0.5 s gives 15 frames and 0.01 s gives none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * framesPerSecond));
}

} // namespace

void EngineTest::SetUp() {
    start();
}

void EngineTest::TearDown() {
    // The engine goes first, so that what it logs while shutting down is counted too.
    engine.reset();
    EXPECT_THAT(log.takeProblems(), testing::IsEmpty()) << "warnings or errors in the log";
}

void EngineTest::start() {
    EngineSettings settings;
    settings.resourceFolders = {folder.path() + "/resources", SCRAPLINE_BAKED, SCRAPLINE_RESOURCES};
    settings.dataFolder = folder.path() + "/data";
    settings.clock = [this] { return now; };
    // Comes after the defaults, so that an override can replace them, and before they are moved
    // into the engine.
    configure(settings);
    std::string error;
    engine = Engine::start(std::move(settings), error);
    ASSERT_TRUE(engine) << error;
}

void EngineTest::restart() {
    engine->quit();
    engine.reset();
    start();
}

SceneObject* EngineTest::spawn(std::string_view json, SceneObject* parent) {
    // The counter keeps two templates of one test from sharing a name.
    const Template* defined = Template::define("Test" + std::to_string(++_spawned), json);
    if (!defined)
        throw std::runtime_error("the test's template is not JSON: " + log.takeProblems().back());
    return defined->instantiate(parent);
}

SceneObject* EngineTest::makeCanvas() {
    spawn(R"({"name": "Camera", "Camera": {"orthographicSize": 5.3}})");
    SceneObject* canvas = spawn(R"({"name": "Canvas", "Canvas": {"referenceSize": [1080, 1920]}})");
    frames();
    return canvas;
}

void EngineTest::writeResource(const std::string& pathWithEnding, std::string_view content) {
    ASSERT_TRUE(writeFile(folder.path() + "/resources/" + pathWithEnding, content));
}

void EngineTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // 33, 33 and 34 milliseconds in turn.
        now.milliseconds += (1000 + _frames++ % 3 * 10) / framesPerSecond;
        engine->frame(1.0f / framesPerSecond);
    }
}

void EngineTest::wait(float seconds) {
    frames(framesIn(seconds));
}

Vec2 EngineTest::screenPoint(const SceneObject* object) {
    return Camera::main()->worldToScreen(object->worldMatrix().point(object->rect().center()));
}

void EngineTest::press(Vec2 screenPoint) {
    Pointer::current().moveTo(screenPoint);
    Pointer::current().press();
    frames();
}

void EngineTest::release() {
    Pointer::current().release();
    frames();
}

void EngineTest::tap(Vec2 screenPoint) {
    press(screenPoint);
    release();
}

void EngineTest::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    // At least one step, which avoids 0 / 0 and still ends the path on `to`. A drag of 0.1 s moves
    // to 1/3, 2/3 and 3/3 of the way, and takes five frames with the press and the release.
    const int steps = std::max(framesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        Pointer::current().moveTo(lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        frames();
    }
    release();
}

void EngineTest::needGraphics() {
    std::string error;
    // A window from an earlier call is kept.
    if (!window)
        window = Window::offscreen(error);
    if (!window)
        throw std::runtime_error(error);
}

} // namespace scrapline
