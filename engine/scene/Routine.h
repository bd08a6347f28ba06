#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace scrapline {

/// What a routine waits for: `co_await Wait::endOfFrame;`
enum class Wait {
    /// The next frame, after its `OnFrame` hooks.
    nextFrame,
    /// The next end of a frame: this frame's, unless the routine is running there already.
    endOfFrame,
};

/// A coroutine that runs across frames; see `Component::startRoutine`. It should take its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait waiting = Wait::nextFrame;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            waiting = wait;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    /// Runs to the next wait. Returns whether there is more to run.
    bool resume() {
        _handle.resume();
        return !_handle.done();
    }
    Wait waiting() const { return _handle.promise().waiting; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

} // namespace scrapline
