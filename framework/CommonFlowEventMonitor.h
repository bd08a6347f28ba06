#pragma once

#include "framework/CEventMonitor.h"

namespace scrapline {

template <class T>
class IEventMonitor {
public:
    virtual ~IEventMonitor() = default;
    virtual bool HasDBEventListent(std::string_view keyName) = 0;
    virtual void DispatchDBEvent(std::string_view keyName, const T* payload = nullptr) = 0;
    virtual void InvokeDBEvent(std::string_view keyName, const T* payload = nullptr) = 0;
    virtual void AddDBEventListener(std::string_view keyName, const ListenerDel<T>& listener) = 0;
    virtual void RemoveDBEventListener(std::string_view keyName, const ListenerDel<T>& listener) = 0;
};

/// The hub object: a second way into the registry of `CEventMonitor<CEventObj>`.
class CommonFlowEventMonitor : public CEventMonitor<CEventObj>, public IEventMonitor<CEventObj>, public Trackable {
public:
    using Listener = ListenerDel<CEventObj>;

    /// The one made last, for as long as its maker keeps it.
    static inline Ref<CommonFlowEventMonitor> _ins;

    CommonFlowEventMonitor();

    bool HasDBEventListent(std::string_view keyName) override;
    /// Without a key it does nothing.
    void DispatchDBEvent(std::string_view keyName, const CEventObj* payload = nullptr) override;
    void DispatchDBEvent(std::string_view keyName, const CEventObj& payload) { DispatchDBEvent(keyName, &payload); }
    void InvokeDBEvent(std::string_view keyName, const CEventObj* payload = nullptr) override;
    void AddDBEventListener(std::string_view keyName, const Listener& listener) override;
    void RemoveDBEventListener(std::string_view keyName, const Listener& listener) override;
    /// Makes it the key's only listener.
    void AddDBKeyEventListener(std::string_view keyName, const Listener& listener);
    void RemoveDBKeyEventListener(std::string_view keyName);
};

} // namespace scrapline
