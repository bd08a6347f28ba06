#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace scrapline {

template <class T>
class Ref;

/// Base of everything that a `Ref` can point at.
class Trackable {
public:
    Trackable() : _life(new Life) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() {
        _life->alive = false;
        release(_life);
    }

private:
    template <class T>
    friend class Ref;

    /// Outlives its object for as long as a handle holds it.
    struct Life {
        int holders = 1;
        bool alive = true;
    };
    static void release(Life* life);

    Life* _life;
};

/// Reports the use of a null handle and ends the program.
[[noreturn]] void nullRefUsed();

/// A handle that reads as null once its target is destroyed. It converts to and from a plain pointer:
/// pass pointers around, keep handles. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? static_cast<const Trackable*>(target)->_life : nullptr) { hold(); }
    Ref(const Ref& other) : _target(other._target), _life(other._life) { hold(); }
    Ref(Ref&& other) noexcept : _target(other._target), _life(std::exchange(other._life, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (_life)
            Trackable::release(_life);
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
        return *this;
    }

    T* get() const { return _life && _life->alive ? _target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        T* target = get();
        if (!target)
            nullRefUsed();
        return target;
    }
    T& operator*() const { return *operator->(); }
    /// Whether it was given a target that is gone by now. A handle that was always null has not expired.
    bool expired() const { return _life && !_life->alive; }

private:
    void hold() {
        if (_life)
            ++_life->holders;
    }

    T* _target = nullptr;
    Trackable::Life* _life = nullptr;
};

/// What a tween, timer or listener ends with. Null means that it has no owner and is never ended this way.
using Owner = Ref<const Trackable>;

} // namespace scrapline
