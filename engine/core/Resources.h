#pragma once

#include "engine/core/Json.h"
#include "engine/core/Service.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

/// Files by resource path ("Configs/Language"), looked for in a list of folders, first to last.
class Resources : public Service<Resources> {
public:
    explicit Resources(std::vector<std::string> folders) : _folders(std::move(folders)) {}

    /// The file for a path with its ending ("sound/BGM.wav"). Nothing when no folder has it or the path leads outside.
    static std::optional<std::string> locate(std::string_view pathWithEnding);
    static std::optional<std::string> text(std::string_view path, std::string_view ending = ".json");
    /// Read once and kept. Null when it is missing, and, with an error in the log, when it is not JSON.
    static const Json* json(std::string_view path);
    /// The paths, without ending, of all files with that ending below a resource folder, sorted.
    static std::vector<std::string> list(std::string_view folder, std::string_view ending = ".json");

private:
    std::vector<std::string> _folders;
    std::map<std::string, std::optional<Json>, std::less<>> _parsed;
};

/// A whole file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& file);
/// Makes the file's folders too. Returns whether all of it was written.
bool writeFile(const std::string& file, std::string_view content);

} // namespace scrapline
