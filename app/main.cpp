/*
 * Starts the game on a desktop: default settings, then the command line over them, then the
 * window, the engine and the loop. The options write straight into `settings`, so parsing must be
 * over before it is moved into the engine. A bad command line is reported on the terminal only,
 * while a failed start also opens a box.
 */
#include "app/CommandLine.h"
#include "app/DesktopAndroid.h"
#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/DesktopLoop.h"
#include "engine/platform/Window.h"

#include <cstdlib>
#include <random>

namespace scrapline {
namespace {

constexpr std::string_view program = "scrapline";

// Started from a desktop menu, the game has no terminal to be read in, so the words go into a box as well.
int refuseToStart(const std::string& problem) {
    const int exitCode = reportFailure(program, problem);
    Window::alert("Scrapline cannot start", problem);
    return exitCode;
}

std::string systemLocale() {
    // The usual POSIX order of precedence; a variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "en_US";
}

int play(std::span<char*> arguments) {
    EngineSettings settings = gameSettings();
    settings.dataFolder = userDataFolder(std::string(program));
    DeviceProfile& device = settings.device;
    const std::vector<CommandOption> options{
        dataFolderOption(settings.dataFolder, "where the save lives (default ~/.local/share/scrapline)"),
        sizeOption(device.screenWidth, device.screenHeight),
        {"--verbose", "", "also write the debug log",
         [](std::string_view) {
             Log::verbose(true);
             return true;
         }},
    };
    if (const std::optional<int> exitCode = readCommandLine(program, "An idle factory game.", options, arguments))
        return *exitCode;
    // Tested after parsing, since `--data-dir` may have supplied the folder that the default
    // lacks.
    if (settings.dataFolder.empty())
        return refuseToStart("there is no home folder to save in; name a folder with --data-dir");

    device.locale = systemLocale();
    settings.seed = std::random_device()();
    const auto android = std::make_shared<DesktopAndroid>();
    android->ads(DesktopAndroid::Ads::Watch);
    settings.java = android;
    settings.sound = true;

    std::string error;
    const std::unique_ptr<Window> window = Window::open("Scrapline", device.screenWidth, device.screenHeight, error);
    // Without a window no engine is tried, so `error` tells of whichever step failed. `device`
    // refers into `settings` and must not be used after this move. Declared second, the engine is
    // destroyed before the window.
    const std::unique_ptr<Engine> engine = window ? Engine::start(std::move(settings), error) : nullptr;
    if (!engine)
        return refuseToStart(error);
    window->icon(Resources::locate("icon.png").value_or(""));
    return DesktopLoop(*engine, *window).run();
}

} // namespace
} // namespace scrapline

int main(int argc, char** argv) {
    return scrapline::play({argv, argv + argc});
}
