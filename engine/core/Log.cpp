/*
 * Passes each log line to a sink or to standard error and counts the warnings and errors among
 * them. The sink, the debug switch and the count belong to the whole process.
 */
#include "engine/core/Log.h"

#include "engine/core/Utf8.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <utility>

namespace scrapline {
namespace {

// Indexed by Level, so the order must follow the enumeration; an info line has no prefix.
constexpr std::array prefixes{"debug: ", "", "warning: ", "error: "};

Log::Sink currentSink;
bool showDebug = false;
int problems = 0;

/// Ends a line, or moves or colours what a terminal shows.
bool isControl(char32_t character) {
    constexpr char32_t lastC0 = 0x1F, deleteCharacter = 0x7F, lastC1 = 0x9F, lineSeparator = 0x2028,
                       paragraphSeparator = 0x2029;
    return character <= lastC0 || (character >= deleteCharacter && character <= lastC1) || character == lineSeparator ||
           character == paragraphSeparator;
}

} // namespace

void Log::write(Level level, std::string_view text) {
    // Counted before the line is handed on, so neither a sink nor the debug switch affects the
    // number. Relies on Error coming after Warning.
    if (level >= Level::Warning)
        ++problems;
    if (currentSink)
        currentSink(level, text);
    else if (level != Level::Debug || showDebug)
        std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<std::size_t>(level)], static_cast<int>(text.size()),
                     text.data());
}

std::string Log::escaped(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char32_t character : utf8::decode(text)) {
        if (character == '\n')
            line += "\\n";
        else if (character == '\r')
            line += "\\r";
        else if (character == '\t')
            line += "\\t";
        else if (isControl(character))
            line += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(character));
        else
            line += utf8::encode({&character, 1});
    }
    return line;
}

void Log::verbose(bool on) {
    showDebug = on;
}

Log::Sink Log::sink(Sink sink) {
    // Returning the former sink lets a caller put it back later.
    return std::exchange(currentSink, std::move(sink));
}

int Log::problemCount() {
    return problems;
}

} // namespace scrapline
