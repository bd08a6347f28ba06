#pragma once

#include "app/DesktopAndroid.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/render/RenderSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

class Window;

/// The real game under a clock that only frames and `away` move, 1/30 s a frame, drawing only for `shot`.
///
/// A target is "X,Y" in pixels from the top left, or a child path below the interface root's "UI", in which "[n]"
/// stands for a list's live cell showing row n. Pointer input goes to its centre, and whatever covers that gets the
/// press. A target that does not exist throws `std::runtime_error`.
class Playtest {
public:
    static constexpr int framesPerSecond = 30;

    struct Options {
        std::string dataFolder;
        int width = 540, height = 960;
        DateTime clock = DateTime::fromLocal({2026, 3, 2, 9, 0, 0});
        std::uint64_t seed = 1;
        std::string locale = "en_US";
        /// Searched ahead of the game's own resources.
        std::string extraResources;
        /// How the stand-in for the Android side behaves; a default one when null.
        std::shared_ptr<DesktopAndroid> android;
        /// The graphics context; made at the first `shot` when null.
        std::shared_ptr<Window> window;
    };

    /// Starts at the loading scene. Throws when the engine cannot start.
    explicit Playtest(Options options);
    /// Without `quit` this is to the store as if the process had been killed.
    ~Playtest();

    void frames(int count);
    void wait(double seconds);
    /// Runs frames until the main screen is up and has had its first few.
    void waitForMainScreen();

    /// Press, one frame, release, one frame.
    void tap(std::string_view target);
    void press(std::string_view target);
    void release();
    void drag(std::string_view from, std::string_view to, double seconds);
    void wheel(std::string_view target, float notches);
    void type(std::string_view text);
    /// The pause notice, the clock moves (back, if negative), resume and focus, one frame.
    void away(double seconds);
    /// Delivers a message from the Android side, one frame.
    void bridge(std::string_view text);
    /// Calls the opener of the panel of that name with sample arguments.
    void open(std::string_view panel);
    /// All that `open` knows.
    static std::vector<std::string_view> panelNames();
    /// The quit notice; no frame runs after it. The game's own exit button leads here too.
    void quit();
    bool ended() const { return _ended; }

    /// Null when there is none.
    SceneObject* find(std::string_view path) const;
    /// The target that presses a point of the world.
    static std::string worldTarget(Vec2 world);
    /// The text of the target's `Text`.
    std::string text(std::string_view path) const;
    bool visible(std::string_view path) const;
    /// The name of the top panel; empty while loading.
    std::string panel() const;

    // The answers of the commands of the same names.
    Json show(std::string_view target) const;
    Json buttons() const;
    Json texts() const;
    Json state();
    /// Draws the screen as it stands.
    Picture capture();
    /// Writes a PNG of the screen and returns the number of draw calls.
    int shot(const std::string& file);

    /// Runs one command line and returns its answer, never throwing.
    Json execute(std::string_view line);

    DesktopAndroid& android() { return *_options.android; }
    DateTime clock() const;
    std::int64_t frameCount() const { return _frames; }

private:
    SceneObject& require(std::string_view path) const;
    /// In the engine's screen pixels, from the lower left.
    Vec2 pointOf(std::string_view target) const;

    Options _options;
    std::unique_ptr<Engine> _engine;
    std::int64_t _frames = 0, _awayMilliseconds = 0;
    /// Wall time spent in frames so far.
    double _frameMilliseconds = 0;
    int _problemsBefore = 0;
    bool _ended = false;
};

} // namespace scrapline
