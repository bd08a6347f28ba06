#pragma once

#include <string>

namespace scrapline {

/// A new, empty folder that is removed with all in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

} // namespace scrapline
