#pragma once

#include "engine/core/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace scrapline {

/// Keeps the log's lines for as long as it lives.
class LogCapture {
public:
    LogCapture()
        : _previous(Log::sink([this](Log::Level level, std::string_view text) {
              (level >= Log::Level::Warning ? _problems : _notes).emplace_back(text);
          })) {}
    ~LogCapture() { Log::sink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The warnings and errors since the last call.
    std::vector<std::string> takeProblems() { return std::exchange(_problems, {}); }
    /// The debug and information lines since the last call.
    std::vector<std::string> takeNotes() { return std::exchange(_notes, {}); }

private:
    std::vector<std::string> _problems, _notes;
    Log::Sink _previous;
};

} // namespace scrapline
