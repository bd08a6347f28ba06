/*
 * Runs the game as a command line tool that reads one command per line and prints one JSON answer
 * per line. The options fill a settings object; once they are parsed, the tool may first store a
 * prepared game, then starts the real one from the same settings and feeds it lines until it ends
 * or input runs out.
 */
#include "app/CommandLine.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Shortcuts.h"

#include <iostream>

namespace scrapline {
namespace {

constexpr std::string_view program = "playtest";
constexpr std::string_view purpose = "Plays the real game by commands on standard input; see docs/playtest.md.";

int serve(std::span<char*> arguments) {
    Playtest::Options settings;
    // Made before the options, since "--params" writes to it while they are parsed.
    settings.android = std::make_shared<DesktopAndroid>();
    int notch = 0;
    int vehicles = 0;
    const std::vector<CommandOption> options{
        dataFolderOption(settings.dataFolder, "where the save lives (required)"),
        sizeOption(settings.width, settings.height),
        {"--clock", "TIME", "the local time at the start (default 2026-03-02T09:00:00)",
         [&](std::string_view text) {
             // A time that cannot be parsed leaves the default in place and is reported as a bad
             // option by the false result.
             const std::optional<DateTime> time = DateTime::parseLocal(text);
             settings.clock = time.value_or(settings.clock);
             return time.has_value();
         }},
        numberOption("--seed", "the seed of all chance (default 1)", settings.seed),
        {"--locale", "NAME", "the device's locale (default en_US)",
         [&](std::string_view text) { return !(settings.locale = text).empty(); }},
        numberOption("--vehicles", "first store a game past its tutorial that owns this many vehicles", vehicles),
        numberOption("--notch", "the height of the screen's notch (default 0)", notch),
        {"--params", "JSON", "the remote configuration",
         [&](std::string_view text) {
             settings.android->params(std::string(text));
             return true;
         }},
    };
    return runTool(program, purpose, options, arguments, [&] {
        if (settings.dataFolder.empty())
            return reportFailure(program, "--data-dir is required (see --help)");
        settings.android->notchHeight(notch);

        // The real game takes over the clock at which the stored one was left. At 0, the default,
        // whatever is in the data folder is used as it stands.
        if (vehicles > 0)
            settings.clock = storeGame(settings, [vehicles] { ownVehicles(vehicles); });
        Playtest game(std::move(settings));
        // `ended` is tested before reading, so after a quit the tool does not wait for another
        // line. `std::endl` flushes each answer, which a program driving this through a pipe needs
        // before it can send its next command.
        for (std::string line; !game.ended() && std::getline(std::cin, line);)
            std::cout << game.execute(line).dump() << std::endl;
        // Makes the end of input a regular exit too, not a kill.
        game.quit();
        return EXIT_SUCCESS;
    });
}

} // namespace
} // namespace scrapline

int main(int argc, char** argv) {
    return scrapline::serve({argv, argv + argc});
}
