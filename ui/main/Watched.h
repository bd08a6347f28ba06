#pragma once

#include <optional>

namespace scrapline {

/// Remembers the value that a widget shows, so that its text is built only when the value changes.
template <class T>
class Watched {
public:
    /// Takes the value. Returns whether it differs from the one before; the first always does.
    bool changes(const T& value) {
        if (_shown == value)
            return false;
        _shown = value;
        return true;
    }
    void forget() { _shown.reset(); }

private:
    std::optional<T> _shown;
};

} // namespace scrapline
