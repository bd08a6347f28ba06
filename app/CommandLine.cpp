/*
 * Turns a program's arguments into calls on its options, and a tool's work into an exit code. The
 * parser walks the arguments once from left to right, and `take` writes straight into the variable
 * that the option captured by reference, so that variable must outlive the option list. An empty
 * result means "go on", a number means "end now with this code". Nothing is rolled back: options
 * taken before a bad argument keep their effect.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace scrapline {
namespace {

// Kept apart from `EXIT_FAILURE`, which is 1 on the usual platforms, so that a script can tell a
// refused command line from work that failed.
constexpr int badUsage = 2;

void printHelp(std::string_view program, std::string_view purpose, const std::vector<CommandOption>& options) {
    const auto row = [](std::string_view name, std::string_view value, std::string_view help) {
        // Name and value are joined first so that the pair is padded as one: "--data-dir DIR" is
        // 14 long and gets 8 spaces.
        fmt::print("  {:<22}{}\n", fmt::format("{} {}", name, value), help);
    };
    fmt::print("Usage: {} [options]\n{}\n\n", program, purpose);
    for (const CommandOption& option : options)
        row(option.name, option.value, option.help);
    row("--help", "", "show this text");
    row("--version", "", "show the version");
}

} // namespace

std::optional<int> readCommandLine(std::string_view program, std::string_view purpose,
                                   const std::vector<CommandOption>& options, std::span<char*> arguments) {
    const auto refuse = [program](const std::string& problem) {
        reportFailure(program, problem + " (see --help)");
        return badUsage;
    };
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            printHelp(program, purpose, options);
            return EXIT_SUCCESS;
        }
        if (argument == "--version") {
            fmt::print("{} {}\n", program, SCRAPLINE_VERSION);
            return EXIT_SUCCESS;
        }
        // Without a '=' `find` returns `npos` and the name is the whole argument, so `name !=
        // argument` below means "has an inline value".
        const std::string_view name = argument.substr(0, argument.find('='));
        const auto option = std::ranges::find(options, name, &CommandOption::name);
        // An option that takes no value refuses one: "--verbose=1" is an unknown argument.
        if (option == options.end() || (option->value.empty() && name != argument))
            return refuse(fmt::format("unknown argument \"{}\"", argument));

        std::string_view value;
        if (name != argument) {
            value = argument.substr(name.size() + 1);
        } else if (!option->value.empty()) {
            // The next argument is the value whatever it looks like, and the loop then steps past
            // it.
            if (++i == arguments.size())
                return refuse(fmt::format("{} needs a value", name));
            value = arguments[i];
        }
        if (!option->take(value))
            return refuse(fmt::format("\"{}\" is not a good value for {}", value, name));
    }
    return std::nullopt;
}

CommandOption dataFolderOption(std::string& folder, std::string_view help) {
    return {"--data-dir", "DIR", help, [&folder](std::string_view text) {
                folder = text;
                return !text.empty();
            }};
}

CommandOption sizeOption(int& width, int& height) {
    return {"--size", "WIDTHxHEIGHT", "the screen in pixels, each side 120 to 4096 (default 540x960)",
            [&width, &height](std::string_view text) {
                // A number is stored before its range is checked: "300x50" has set both sides by
                // the time it is refused.
                const auto side = [](std::string_view digits, int& pixels) {
                    return parseNumber(digits, pixels) && pixels >= 120 && pixels <= 4096;
                };
                const std::size_t cross = text.find('x');
                return cross != std::string_view::npos && side(text.substr(0, cross), width) &&
                       side(text.substr(cross + 1), height);
            }};
}

int reportFailure(std::string_view program, std::string_view problem) {
    fmt::print(stderr, "{}: {}\n", program, problem);
    return EXIT_FAILURE;
}

int runTool(std::string_view program, std::string_view purpose, const std::vector<CommandOption>& options,
            std::span<char*> arguments, const std::function<int()>& work) {
    if (const std::optional<int> exitCode = readCommandLine(program, purpose, options, arguments))
        return *exitCode;
    // Only `std::exception` and what derives from it is caught here; anything else thrown passes
    // through.
    try {
        return work();
    } catch (const std::exception& failure) {
        return reportFailure(program, failure.what());
    }
}

void requireNewFolder(const std::string& folder) {
    if (folder.empty() || std::filesystem::exists(folder))
        throw std::runtime_error("--data-dir must name a folder that does not exist yet (see --help)");
}

} // namespace scrapline
