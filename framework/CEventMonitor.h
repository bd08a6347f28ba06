#pragma once

#include "framework/CEventObj.h"
#include "framework/ListenerDel.h"

#include <string_view>

namespace scrapline {

/// The one registry of listeners by key name. It lasts for the run and exists for `CEventObj` only.
template <class T>
class CEventMonitor {
public:
    /// Runs the key's listeners, as they are now, before it returns. A key without one is ignored.
    static void DisPatchEvent(std::string_view keyName, const T* cEventObj = nullptr);
    static void DisPatchEvent(std::string_view keyName, const T& cEventObj) { DisPatchEvent(keyName, &cEventObj); }
    static void InvokeEvent(std::string_view keyName, const T* cEventObj = nullptr) {
        DisPatchEvent(keyName, cEventObj);
    }

    static bool HasEventListener(std::string_view type);
    /// Makes it the key's only listener.
    static void AddKeyEventListener(std::string_view type, const ListenerDel<T>& listener);
    /// Adds it after the key's other listeners, unless it is one of them.
    static void AddEventListener(std::string_view type, const ListenerDel<T>& listener);
    static void RemoveEventListener(std::string_view type, const ListenerDel<T>& listener);
    static void RemoveKeyEventListener(std::string_view type);
};

extern template class CEventMonitor<CEventObj>;

} // namespace scrapline
