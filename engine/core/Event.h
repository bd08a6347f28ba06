#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace scrapline {

/// A list of listeners, run in the order in which they were added. A listener ends with its owner.
/// One added or removed during `invoke` counts from the next one on.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void add(Owner owner, Listener listener) { change().push_back({std::move(owner), std::move(listener), false}); }
    /// Adds a listener that a template wired; `removeAll` leaves those.
    void wire(Owner owner, Listener listener) { change().push_back({std::move(owner), std::move(listener), true}); }
    void removeAll() {
        std::erase_if(change(), [](const Entry& entry) { return !entry.wired; });
    }

    void invoke(Args... args) const {
        if (const auto entries = _entries)
            for (const Entry& entry : *entries)
                if (!entry.owner.expired())
                    entry.listener(args...);
    }

private:
    struct Entry {
        Owner owner;
        Listener listener;
        bool wired;
    };

    /// A running `invoke` keeps the old list.
    std::vector<Entry>& change() {
        _entries = _entries ? std::make_shared<std::vector<Entry>>(*_entries) : std::make_shared<std::vector<Entry>>();
        std::erase_if(*_entries, [](const Entry& entry) { return entry.owner.expired(); });
        return *_entries;
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

} // namespace scrapline
