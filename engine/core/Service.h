#pragma once

#include <functional>

namespace scrapline {

/// Base of the engine's parts that exist once per run. The `Engine` owns them; a test may make one on its own.
template <class T>
class Service {
public:
    static T& current() { return *static_cast<T*>(_current); }
    static bool exists() { return _current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { _current = this; }
    ~Service() {
        if (_current == this)
            _current = nullptr;
    }

private:
    static inline Service* _current = nullptr;
};

/// Puts static state back to its first value when an `Engine` ends, so that one process can run the game many times.
/// Define one beside the state: `const ResetAfterRun reset([] { listeners.clear(); });`
/// Static `Ref`s need none: they expire with their targets.
class ResetAfterRun {
public:
    explicit ResetAfterRun(std::function<void()> reset);
    static void runAll();
};

} // namespace scrapline
