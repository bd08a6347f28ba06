/*
 * Lets mkdtemp create the folder and write its unique name straight into `_path`, and removes the
 * whole tree without reporting errors.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace scrapline {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "scrapline-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace scrapline
