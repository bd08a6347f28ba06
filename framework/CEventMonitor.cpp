/*
 * Keeps one map from key name to a shared, unchanging list of listeners, used by all callers.
 * Every change copies the key's list without its expired listeners, edits the copy and stores it
 * as a new list. A dispatch holds on to the list it found, so listeners may add or remove others
 * while it runs.
 */
#include "framework/CEventMonitor.h"

#include "engine/core/Service.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace scrapline {

namespace {

using Listeners = std::vector<ListenerDel<CEventObj>>;

/// An entry is replaced, never changed, so a dispatch that is running keeps the listeners it began with.
std::map<std::string, std::shared_ptr<const Listeners>, std::less<>> _listeners;
// Declared after the map, so it is destroyed before the map its function refers to.
const ResetAfterRun reset([] { _listeners.clear(); });

// Returns a copy, empty for an unknown key; the stored list is not pruned here.
Listeners liveListeners(std::string_view key) {
    const auto entry = _listeners.find(key);
    Listeners listeners = entry != _listeners.end() ? *entry->second : Listeners();
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    return listeners;
}

// An empty list erases the key, so the map does not gather keys without listeners.
void setListeners(std::string_view key, Listeners listeners) {
    if (listeners.empty())
        _listeners.erase(std::string(key));
    else
        _listeners[std::string(key)] = std::make_shared<const Listeners>(std::move(listeners));
}

} // namespace

template <class T>
void CEventMonitor<T>::DisPatchEvent(std::string_view keyName, const T* cEventObj) {
    const auto entry = _listeners.find(keyName);
    if (entry == _listeners.end())
        return;
    // Shares ownership for the length of the loop. A listener added meanwhile first runs at the
    // next dispatch, and one removed meanwhile is still reached in this one.
    const std::shared_ptr<const Listeners> listeners = entry->second;
    for (const ListenerDel<T>& listener : *listeners)
        listener(keyName, cEventObj);
}

template <class T>
bool CEventMonitor<T>::HasEventListener(std::string_view type) {
    // Counts live listeners only, so a key whose listeners have all expired answers false although
    // its entry may still exist.
    return !liveListeners(type).empty();
}

template <class T>
void CEventMonitor<T>::AddKeyEventListener(std::string_view type, const ListenerDel<T>& listener) {
    setListeners(type, {listener});
}

template <class T>
void CEventMonitor<T>::AddEventListener(std::string_view type, const ListenerDel<T>& listener) {
    Listeners listeners = liveListeners(type);
    if (std::ranges::find(listeners, listener) == listeners.end())
        listeners.push_back(listener);
    // Stored even when the listener was already there, which still drops the expired ones.
    setListeners(type, std::move(listeners));
}

template <class T>
void CEventMonitor<T>::RemoveEventListener(std::string_view type, const ListenerDel<T>& listener) {
    Listeners listeners = liveListeners(type);
    std::erase(listeners, listener);
    setListeners(type, std::move(listeners));
}

template <class T>
void CEventMonitor<T>::RemoveKeyEventListener(std::string_view type) {
    setListeners(type, {});
}

// The member definitions are in this source file, so this instantiation provides the code that the
// header's `extern template` promises.
template class CEventMonitor<CEventObj>;

} // namespace scrapline
