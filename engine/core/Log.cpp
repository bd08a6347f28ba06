#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <utility>

namespace scrapline {
namespace {

constexpr std::array prefixes{"debug: ", "", "warning: ", "error: "};

Log::Sink currentSink;
bool showDebug = false;
int problems = 0;

} // namespace

void Log::write(Level level, std::string_view text) {
    if (level >= Level::Warning)
        ++problems;
    if (currentSink)
        currentSink(level, text);
    else if (level != Level::Debug || showDebug)
        std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<std::size_t>(level)], static_cast<int>(text.size()),
                     text.data());
}

void Log::verbose(bool on) {
    showDebug = on;
}

Log::Sink Log::sink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

int Log::problemCount() {
    return problems;
}

} // namespace scrapline
