#pragma once

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace scrapline {

/// A real engine with the game's resources, an empty scene, a store of its own and a clock that only frames move.
/// A warning or error in the log that the test has not taken from `log` fails it.
class EngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Before each start: register components, set the screen size, and so on.
    virtual void configure(EngineSettings& /*settings*/) {}

    /// Sends the quit notice and starts a new engine on the same store.
    void restart();
    /// An instance of a template written in the test.
    SceneObject* spawn(std::string_view json, SceneObject* parent = nullptr);
    /// Makes a main camera and a canvas of 1080x1920 units, and returns the canvas.
    SceneObject* makeCanvas();
    /// Lets the test reach a resource of its own, ahead of the game's: `writeResource("Configs/Language.json", ...)`.
    void writeResource(const std::string& pathWithEnding, std::string_view content);

    void frames(int count = 1);
    void wait(float seconds);
    /// The centre of an object's rectangle on the screen.
    static Vec2 screenPoint(const SceneObject* object);
    /// One frame each.
    void press(Vec2 screenPoint);
    void release();
    void tap(Vec2 screenPoint);
    void drag(Vec2 from, Vec2 to, float seconds);
    /// Makes an off-screen graphics context current, after which `RenderSystem::capture` works.
    void needGraphics();

    LogCapture log;
    TempFolder folder;
    DateTime now = DateTime::fromLocal({2026, 3, 2, 9, 0, 0});
    std::shared_ptr<class Window> window;
    std::unique_ptr<Engine> engine;

private:
    void start();
    int _spawned = 0, _frames = 0;
};

} // namespace scrapline
