#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline::bake {

namespace fs = std::filesystem;

/// A fault in a source, worded for the person who edits it. It ends the bake.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where a step of the bake reads, writes, and keeps what it may use again.
struct Folders {
    fs::path resources;
    fs::path baked;
    fs::path cache;
};

std::string readFile(const fs::path& file);

/// Replaces the file in one step, so that an interrupted bake never leaves half of it.
void writeFile(const fs::path& file, std::string_view content);

/// The files below a folder that have the extension, sorted by path.
std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension);

/// Sixteen hexadecimal digits that change whenever the content does.
std::string fingerprint(std::string_view content);

/// Calls `job` with 0 to `count` - 1 on all processors. Failures are gathered into one error, a line for each.
void inParallel(size_t count, const std::function<void(size_t)>& job);

/// Runs a program, without a shell, and waits for it. If it fails, the error holds what it printed.
void runProgram(const std::vector<std::string>& command);

} // namespace scrapline::bake
