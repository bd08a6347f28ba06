#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string_view>
#include <type_traits>

namespace scrapline {

/// A listener of named events, which goes quiet when its owner is gone: `{this, &Screen::OnMoney}` or
/// `{this, [this] { ... }}`. The method or function takes `(std::string_view key, const T* payload)`, only the payload,
/// or nothing. The payload may be null.
template <class T>
class ListenerDel {
public:
    template <class Target, class Action>
    ListenerDel(Target* owner, Action action)
        : _owner(owner), _call(Bound<Target, Action>{owner, std::move(action)}), _same(&same<Target, Action>) {}

    void operator()(std::string_view key, const T* payload) const {
        if (!expired())
            _call(key, payload);
    }
    bool expired() const { return _owner.expired(); }
    /// The same owner and the same method; for lambdas, the same place in the source.
    bool operator==(const ListenerDel& other) const {
        return _owner.get() == other._owner.get() && _same(_call, other._call);
    }

private:
    using Call = std::function<void(std::string_view, const T*)>;

    template <class Target, class Action>
    struct Bound {
        Target* target;
        Action action;

        void operator()(std::string_view key, const T* payload) {
            if constexpr (std::is_member_function_pointer_v<Action>)
                callWith(key, payload, target);
            else
                callWith(key, payload);
        }
        template <class... Self>
        void callWith(std::string_view key, const T* payload, Self... self) {
            if constexpr (std::is_invocable_v<Action, Self..., std::string_view, const T*>)
                std::invoke(action, self..., key, payload);
            else if constexpr (std::is_invocable_v<Action, Self..., const T*>)
                std::invoke(action, self..., payload);
            else
                std::invoke(action, self...);
        }
    };

    template <class Target, class Action>
    static bool same(const Call& mine, const Call& other) {
        const auto* theirs = other.template target<Bound<Target, Action>>();
        if constexpr (std::is_member_function_pointer_v<Action> || std::is_pointer_v<Action>)
            return theirs && theirs->action == mine.template target<Bound<Target, Action>>()->action;
        else
            return theirs != nullptr;
    }

    Owner _owner;
    Call _call;
    bool (*_same)(const Call&, const Call&);
};

} // namespace scrapline
