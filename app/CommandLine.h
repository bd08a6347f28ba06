#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

/// One option of a program.
struct CommandOption {
    /// With its dashes.
    std::string_view name;
    /// What its value is called in the help; empty when it takes none.
    std::string_view value;
    std::string_view help;
    /// Returns whether the value is a good one.
    std::function<bool(std::string_view)> take;
};

/// Hands each of `--name value` or `--name=value` to its option, and answers `--help` and `--version` itself.
/// Returns the exit code if the program is to end at once; a bad argument has then been reported in one line.
std::optional<int> readCommandLine(std::string_view program, std::string_view purpose,
                                   const std::vector<CommandOption>& options, std::span<char*> arguments);

/// The options that the game and its tools share.
CommandOption dataFolderOption(std::string& folder, std::string_view help);
CommandOption sizeOption(int& width, int& height);

/// Returns whether the whole text is a number of that type.
template <class T>
bool parseNumber(std::string_view text, T& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

template <class T>
CommandOption numberOption(std::string_view name, std::string_view help, T& number) {
    return {name, "N", help, [&number](std::string_view text) { return parseNumber(text, number); }};
}

/// Writes "program: problem" as one line to standard error and returns the exit code for a failure.
int reportFailure(std::string_view program, std::string_view problem);

/// The whole of a tool's `main`: reads the command line, runs `work` and returns its exit code. What it throws is
/// reported as a failure.
int runTool(std::string_view program, std::string_view purpose, const std::vector<CommandOption>& options,
            std::span<char*> arguments, const std::function<int()>& work);

/// For a tool that makes saves of its own: throws unless `folder` names one that does not exist yet.
void requireNewFolder(const std::string& folder);

} // namespace scrapline
