// Measures the line of the real game; see `usage`.

#include "tools/line/LineWatch.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Shortcuts.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <map>

using namespace scrapline;

namespace {

constexpr const char* usage =
    "usage: line_report [minutes=30] [outputs=12] [level=0] [ROW=LEVEL]... [taps | firepower] [seed=1] [shot=FILE]\n"
    "Runs the game with that many outputs and every part at `level`, but for the rows of the parts list that are\n"
    "named. A level may be \"cap\". `taps` keeps the speed boost at its top, `firepower` keeps that buff running.\n";

struct Request {
    LineSetup setup{.outputs = 12};
    int minutes = 30, seed = 1;
    std::string shot;

    /// Returns whether the argument is understood.
    bool take(const std::string& argument) {
        if (argument == "taps" || argument == "firepower") {
            setup.drive = argument == "taps" ? Drive::SpeedTaps : Drive::Firepower;
            return true;
        }
        const size_t sign = argument.find('=');
        if (sign == std::string::npos)
            return false;
        const std::string name = argument.substr(0, sign), value = argument.substr(sign + 1);
        const int number = value == "cap" ? LineSetup::cap : std::atoi(value.c_str());
        const std::map<std::string, int*> numbers{
            {"minutes", &minutes}, {"outputs", &setup.outputs}, {"level", &setup.level}, {"seed", &seed}};
        if (numbers.contains(name))
            *numbers.at(name) = number;
        else if (name == "shot")
            shot = value;
        else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
            setup.partLevels[name[0] - '0'] = number;
        else
            return false;
        return minutes > 0 && setup.outputs > 0;
    }
};

} // namespace

int main(int count, char** arguments) {
    Request request;
    for (int i = 1; i < count; ++i) {
        if (!request.take(arguments[i])) {
            fmt::print(stderr, "{}", usage);
            return 2;
        }
    }

    Playtest::Options options;
    options.dataFolder = std::filesystem::temp_directory_path() / "line_report.XXXXXX";
    if (!mkdtemp(options.dataFolder.data())) {
        fmt::print(stderr, "line_report: cannot make a folder for the save\n");
        return 1;
    }
    options.seed = static_cast<std::uint64_t>(request.seed);
    options.clock = storeGame(options, [&] { equipLine(request.setup); });
    {
        Playtest game(options);
        game.waitForMainScreen();
        fmt::print("{}\n", watchLine(game, request.setup.drive, request.minutes * 60).summary());
        if (!request.shot.empty())
            game.shot(request.shot);
    }
    std::filesystem::remove_all(options.dataFolder);
}
