/*
 * Runs the game at full load behind an offscreen window and prints its frame times, draw calls,
 * memory and starting time. One game serves all figures but the last: it settles, is timed, and is
 * gone before measureStart begins another with the same settings. The limits are printed beside
 * the figures and not compared, so the exit status says nothing of them.
 */
#include "app/CommandLine.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Window.h"
#include "tools/playtest/ProcessMemory.h"
#include "tools/playtest/Shortcuts.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace scrapline {
namespace {

constexpr std::string_view program = "benchmark";
/// Long enough for cars from the top output to reach the press and the piles to settle.
constexpr int warmUpSeconds = 90;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
    const auto place = values.begin() + std::lround(fraction * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

void measureFrames(Playtest& game, int seconds) {
    std::vector<double> times(static_cast<std::size_t>(seconds) * Playtest::framesPerSecond);
    // The solver's count already holds the warm-up, so only its growth over the timed frames is
    // shared out among them.
    const double solverBefore = Physics::current().solverMilliseconds();
    for (double& time : times)
        time = millisecondsOf([&] { game.frames(1); });
    const auto count = static_cast<double>(times.size());
    const double solver = (Physics::current().solverMilliseconds() - solverBefore) / count;
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / count;
    const double median = percentile(times, 0.5);
    const double slow = percentile(times, 0.99);
    fmt::print("frame without drawing  {:.3f} ms, {:.3f} ms of it in the solver: {:.2f} times (limit 1.5)\n", mean,
               solver, mean / solver);
    fmt::print("99th percentile        {:.3f} ms, median {:.3f} ms: {:.2f} times (limit 3)\n", slow, median,
               slow / median);
}

void drawFrame(Playtest& game, Window& window) {
    game.frames(1);
    RenderSystem::current().draw(window.drawableSize().x, window.drawableSize().y);
    window.present();
}

void measureDrawing(Playtest& game, Window& window) {
    constexpr int samples = 600;
    int drawCalls = 0;
    // One frame is drawn before the timing starts, which keeps the cost of a first drawing out of
    // the mean.
    drawFrame(game, window);
    const double total = millisecondsOf([&] {
        for (int i = 0; i < samples; ++i) {
            drawFrame(game, window);
            drawCalls = std::max(drawCalls, RenderSystem::current().drawCalls());
        }
    });
    fmt::print("frame with drawing     {:.1f} ms\n", total / samples);
    fmt::print("draw calls             at most {} (limit 25)\n", drawCalls);
}

/// The window runs the loading scene's frames one period apart, so what counts is the work that does not fit into them.
void measureStart(const Playtest::Options& options) {
    constexpr double period = 1000.0 / Playtest::framesPerSecond;
    std::optional<Playtest> game;
    double total = millisecondsOf([&] { game.emplace(options); });
    // A frame done within the period still counts as a whole period, a slower one at its full
    // length. A start of 130 quick frames is thus reported as 30 periods plus the time of the
    // constructor.
    while (game->panel().empty())
        total += std::max(millisecondsOf([&] { drawFrame(*game, *options.window); }), period);
    fmt::print("start                  {:.2f} s more than 100 frames (limit 1)\n", (total - 100 * period) / 1000);
}

int run(std::span<char*> arguments) {
    Playtest::Options settings;
    int seconds = 300;
    const std::vector<CommandOption> options{
        dataFolderOption(settings.dataFolder, "a folder for the save, which must not exist yet (required)"),
        sizeOption(settings.width, settings.height),
        numberOption("--seconds", "simulated seconds to time (default 300)", seconds),
    };
    constexpr std::string_view purpose =
        "Measures the game with twelve outputs, capped parts and the vehicle list open.";
    return runTool(program, purpose, options, arguments, [&] {
        requireNewFolder(settings.dataFolder);
        std::string error;
        settings.window = Window::offscreen(error, settings.width, settings.height);
        if (!settings.window)
            return reportFailure(program, error);
        // Read before the game exists, so that the window's share can be subtracted later.
        const double emptyWindow = residentMegabytes();

        std::unique_ptr<Playtest> game = startAtFullLoad(settings);
        game->wait(warmUpSeconds);
        // At least one second, since percentile needs a value to pick.
        measureFrames(*game, std::max(seconds, 1));
        measureDrawing(*game, *settings.window);
        fmt::print("memory                 {:.0f} MB above an empty GL window's {:.0f} MB (limit 100)\n",
                   residentMegabytes() - emptyWindow, emptyWindow);
        // measureStart builds its own game, so this one ends first, but only after its memory was
        // read.
        game.reset();
        measureStart(settings);
        return EXIT_SUCCESS;
    });
}

} // namespace
} // namespace scrapline

int main(int argc, char** argv) {
    return scrapline::run({argv, argv + argc});
}
