/*
 * Finds files by relative path in an ordered list of folders, reads and writes them whole, and
 * keeps parsed JSON. A lookup by json goes through text, locate and readFile, and its outcome is
 * stored under the path.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace scrapline {
namespace {

namespace fs = std::filesystem;

// Compares whole path components, so "a..b" passes, while "a/../b" is refused even though it would
// end up inside.
bool staysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace

std::optional<std::string> Resources::locate(std::string_view pathWithEnding) {
    if (!staysInside(pathWithEnding))
        return std::nullopt;
    for (const std::string& folder : current()._folders) {
        std::error_code ignored;
        // The first folder that has the file hides the same path in later ones. With the error
        // code, a failed check counts as no file and does not throw.
        if (const fs::path file = fs::path(folder) / pathWithEnding; fs::is_regular_file(file, ignored))
            return file.string();
    }
    return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view path, std::string_view ending) {
    const std::optional<std::string> file = locate(std::string(path).append(ending));
    return file ? readFile(*file) : std::nullopt;
}

const Json* Resources::json(std::string_view path) {
    auto& parsed = current()._parsed;
    auto entry = parsed.find(path);
    if (entry == parsed.end()) {
        const std::optional<std::string> content = text(path);
        if (!content)
            return nullptr;
        std::string error;
        // A text that fails to parse is kept as an empty entry, so its error is logged once; a
        // missing file is not kept and is looked for again next time. Map entries do not move, so
        // pointers handed out earlier survive this insertion.
        entry = parsed.emplace(path, Json::parse(*content, &error)).first;
        if (!entry->second)
            Log::error(fmt::format("{}.json: {}", path, error));
    }
    return entry->second ? &*entry->second : nullptr;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view ending) {
    // Sorts the paths and merges one that several folders have.
    std::set<std::string> paths;
    for (const std::string& root : current()._folders) {
        std::error_code error;
        // A folder that is missing under this root sets the error and skips the loop; an error on
        // the way ends the walk of this root but keeps what was found.
        for (fs::recursive_directory_iterator entry(fs::path(root) / folder, error), end; !error && entry != end;
             entry.increment(error))
            if (entry->path().extension() == ending)
                paths.insert(entry->path().lexically_relative(root).replace_extension().string());
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> readFile(const std::string& file) {
    std::error_code ignored;
    const std::ifstream stream(file, std::ios::binary);
    // On some systems a directory opens like a file, hence the second check.
    if (!stream || fs::is_directory(file, ignored))
        return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool writeFile(const std::string& file, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(fs::path(file).parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    stream << content;
    // Closing writes out what is still buffered, so only the state after it tells whether
    // everything arrived.
    stream.close();
    return stream.good();
}

} // namespace scrapline
