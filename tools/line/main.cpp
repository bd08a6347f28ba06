/*
 * Command line tool that measures the line and prints its figures. run() parses the arguments into
 * a Request, and report() either measures one set-up or, given a part to sweep, lets sweepAll run
 * its levels beside several backgrounds. Unsound runs and real dips come back up as false, which
 * run() turns into a failing exit code.
 */
#include "app/CommandLine.h"
#include "tools/line/LevelSweep.h"
#include "tools/line/LineWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace scrapline {
namespace {

constexpr std::string_view program = "line_report";
// A long run of a default sweep thus simulates 25 minutes.
constexpr int defaultMinutes = 30, defaultSweepMinutes = 5, longRunFactor = 5;

struct Request {
    LineSetup setup{.outputs = 12};
    std::uint64_t seed = 1;
    // Zero means not given, which --minutes cannot set; report() and sweepAll() then use their own
    // defaults.
    int minutes = 0;
    // Kept by name because the rows are not known until report() has read the parts list from a
    // game.
    std::map<std::string, int> levelsByName;
    std::string shot, sweptPart;
};

bool parseLevel(std::string_view text, int& level) {
    // Written before the text is known to be good: a number replaces the cap set here, and after a
    // refusal the value means nothing. Refusing negative numbers also keeps -1 from passing as
    // half.
    level = text == "half" ? LineSetup::half : LineSetup::cap;
    return text == "half" || text == "cap" || (parseNumber(text, level) && level >= 0);
}

int rowOf(const std::vector<MachinePart>& parts, std::string_view name) {
    const auto part = std::ranges::find(parts, name, &MachinePart::name);
    if (part == parts.end())
        throw std::runtime_error(fmt::format("the parts list has no \"{}\"", name));
    return static_cast<int>(part - parts.begin());
}

/// Prints one row of figures and returns whether the line was sound and no level made it slower.
bool sweep(LineSetup setup, int row, int cap, std::uint64_t seed, int minutes) {
    std::vector<std::string> faults;
    const LevelSweep result = sweepLevels(cap, [&](int level, bool isLong) {
        // `setup` is this function's own copy, so the swept level replaces one from --part without
        // reaching the caller.
        setup.partLevels[row] = level;
        // The long run takes the next seed, so it is not just the short run continued.
        const LineFigures figures = measureLine(setup, seed + isLong, 60.0 * minutes * (isLong ? longRunFactor : 1));
        if (!figures.isSound())
            faults.push_back(fmt::format("  UNSOUND at level {}: {}\n", level, figures.summary()));
        return figures.soldPerSecond;
    });
    for (const LevelSweep::Dip& dip : result.dips)
        if (dip.isReal())
            faults.push_back(fmt::format("  SLOWER at level {} than at {}: {:.2f} against {:.2f}\n", dip.level,
                                         dip.earlierLevel, dip.sold, dip.earlierSold));
    fmt::print("{:.2f}\n{}", fmt::join(result.sold, " "), fmt::join(faults, ""));
    // Shows each row as soon as it is done, even when the output goes to a file or pipe; the next
    // sweep may take long.
    std::fflush(stdout);
    return faults.empty();
}

/// What a part is swept beside, by title: the set-up that was asked for, or else the usual six.
std::vector<std::pair<std::string, LineSetup>> backgrounds(const LineSetup& asked) {
    // The outputs do not count here: --outputs 3 alone still gives the six, each with 3 outputs.
    // An explicit --level 0 is the same as none.
    if (asked.level != 0 || !asked.partLevels.empty() || asked.drive != Drive::None)
        return {{"as given", asked}};
    constexpr std::pair<std::string_view, int> others[]{{"0", 0}, {"half", LineSetup::half}, {"cap", LineSetup::cap}};
    std::vector<std::pair<std::string, LineSetup>> all;
    for (const auto& [name, level] : others)
        for (const Drive drive : {Drive::None, Drive::SpeedTaps})
            all.emplace_back(fmt::format("at {}{}", name, drive == Drive::None ? "" : ", taps"),
                             LineSetup{.outputs = asked.outputs, .level = level, .drive = drive});
    return all;
}

bool sweepAll(const Request& request, const LineSetup& asked, const std::vector<MachinePart>& parts) {
    const int minutes = request.minutes > 0 ? request.minutes : defaultSweepMinutes;
    bool passed = true;
    for (int row = 0; row < std::ssize(parts); ++row) {
        // An unknown name throws in the first round, before anything is swept.
        if (request.sweptPart != "all" && row != rowOf(parts, request.sweptPart))
            continue;
        for (const auto& [title, setup] : backgrounds(asked)) {
            fmt::print("{}, others {}: ", parts[row].name, title);
            // Unlike &&, this runs the sweep even after an earlier one has failed, so the report
            // is complete.
            passed &= sweep(setup, row, parts[row].cap, request.seed, minutes);
        }
    }
    return passed;
}

/// Returns whether the line passed.
bool report(const Request& request) {
    const std::vector<MachinePart> parts = machineParts();
    LineSetup setup = request.setup;
    for (const auto& [name, level] : request.levelsByName)
        setup.partLevels[rowOf(parts, name)] = level;
    if (!request.sweptPart.empty()) {
        // A sweep makes many runs, so there is no one last frame to write.
        if (!request.shot.empty())
            throw std::runtime_error("--sweep does not go with --shot");
        return sweepAll(request, setup, parts);
    }
    const LineFigures figures =
        measureLine(setup, request.seed, 60.0 * (request.minutes > 0 ? request.minutes : defaultMinutes), request.shot);
    fmt::print("{}{}\n", figures.isSound() ? "" : "UNSOUND: ", figures.summary());
    return figures.isSound();
}

int run(std::span<char*> arguments) {
    Request request;
    LineSetup& setup = request.setup;
    const auto positive = [](int& number) {
        // Captures the number that the caller passed, not the parameter, so the parser can be used
        // after `positive` has returned.
        return [&number](std::string_view text) { return parseNumber(text, number) && number > 0; };
    };
    // The parsers write into `request` through references, so it has to live until runTool has
    // returned.
    const std::vector<CommandOption> options{
        {"--minutes", "N", "simulated minutes a run (default 30; 5 in a sweep)", positive(request.minutes)},
        {"--outputs", "N", "how many outputs (default 12)", positive(setup.outputs)},
        {"--level", "LEVEL", "of every part: a number, \"half\" or \"cap\" (default 0)",
         [&](std::string_view text) { return parseLevel(text, setup.level); }},
        {"--part", "NAME=LEVEL", "another level for one part, named as in the parts table; may be repeated",
         [&](std::string_view text) {
             // Splits at the first equals sign, and a text without one is refused. If a name is
             // repeated, its last level counts.
             const std::size_t sign = text.find('=');
             return sign != text.npos &&
                    parseLevel(text.substr(sign + 1), request.levelsByName[std::string(text.substr(0, sign))]);
         }},
        {"--drive", "WHAT", "\"taps\" keeps the speed boost at its top, \"firepower\" keeps that buff running",
         [&](std::string_view text) {
             // Any other text becomes Firepower for the moment, but the next line refuses it.
             setup.drive = text == "taps" ? Drive::SpeedTaps : Drive::Firepower;
             return text == "taps" || text == "firepower";
         }},
        numberOption("--seed", "the seed (default 1)", request.seed),
        {"--shot", "FILE", "write the last frame as a PNG",
         [&](std::string_view text) { return !(request.shot = text).empty(); }},
        {"--sweep", "NAME", "run every level of that part, or of \"all\"; see docs/line.md",
         [&](std::string_view text) { return !(request.sweptPart = text).empty(); }},
    };
    return runTool(program, "Measures the line, and fails if it is unsound or a swept level slows it.", options,
                   arguments, [&] { return report(request) ? EXIT_SUCCESS : EXIT_FAILURE; });
}

} // namespace
} // namespace scrapline

int main(int argc, char** argv) {
    return scrapline::run({argv, argv + argc});
}
