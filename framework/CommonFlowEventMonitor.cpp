/*
 * Offers the event functions under a second set of names and passes key, listener and payload
 * through unchanged. The constructor records the instance in `_ins`, so the one constructed last
 * is the one found there.
 */
#include "framework/CommonFlowEventMonitor.h"

namespace scrapline {

CommonFlowEventMonitor::CommonFlowEventMonitor() {
    _ins = this;
}

bool CommonFlowEventMonitor::HasDBEventListent(std::string_view keyName) {
    return HasEventListener(keyName);
}

void CommonFlowEventMonitor::DispatchDBEvent(std::string_view keyName, const CEventObj* payload) {
    // An empty key is dropped here, while `InvokeDBEvent` passes it on.
    if (!keyName.empty())
        DisPatchEvent(keyName, payload);
}

void CommonFlowEventMonitor::InvokeDBEvent(std::string_view keyName, const CEventObj* payload) {
    InvokeEvent(keyName, payload);
}

void CommonFlowEventMonitor::AddDBEventListener(std::string_view keyName, const Listener& listener) {
    AddEventListener(keyName, listener);
}

void CommonFlowEventMonitor::RemoveDBEventListener(std::string_view keyName, const Listener& listener) {
    RemoveEventListener(keyName, listener);
}

// Replaces whatever listeners the key has, unlike `AddDBEventListener`, which appends.
void CommonFlowEventMonitor::AddDBKeyEventListener(std::string_view keyName, const Listener& listener) {
    AddKeyEventListener(keyName, listener);
}

void CommonFlowEventMonitor::RemoveDBKeyEventListener(std::string_view keyName) {
    RemoveKeyEventListener(keyName);
}

} // namespace scrapline
