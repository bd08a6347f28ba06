#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace scrapline {

/// The log. Lines go to standard error unless a sink takes them; debug lines only while `verbose`.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void debug(std::string_view text) { write(Level::Debug, text); }
    static void info(std::string_view text) { write(Level::Info, text); }
    static void warning(std::string_view text) { write(Level::Warning, text); }
    static void error(std::string_view text) { write(Level::Error, text); }
    static void write(Level level, std::string_view text);
    /// Text from outside the game (the Android side, a file), fit to stand in a line: its control characters are
    /// written as escapes, so that it can neither end the line nor begin a forged one, and what is no UTF-8 as U+FFFD.
    static std::string escaped(std::string_view text);

    static void verbose(bool on);
    /// The sink gets every line, debug ones too. Returns the sink it replaces; an empty one is standard error.
    static Sink sink(Sink sink);
    /// Warnings and errors since the process started.
    static int problemCount();
};

} // namespace scrapline
