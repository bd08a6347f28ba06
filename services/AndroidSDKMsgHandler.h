#pragma once

#include "data/TableRecords.h"
#include "engine/core/Json.h"
#include "engine/platform/Java.h"
#include "engine/scene/Component.h"
#include "framework/Callback.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

/// Calls by name to a platform's side of the app, and its messages back.
class IinteractionEntity {
public:
    using Arguments = std::vector<JavaValue>;
    using Receiver = CallbackOf<const Json&>;

    virtual ~IinteractionEntity() = default;
    virtual void init() = 0;
    virtual void InvokeSDKFunc(std::string_view Funcname, const Arguments& args) = 0;
    virtual void ReceiveMessage(const std::string& json) = 0;
    virtual void DeployFunc(std::string_view Funcname, const Arguments& args) = 0;
    /// Also registers `_cb` for the answer, which comes under the call's own name.
    virtual void DeployFunc(std::string_view Funcname, Receiver _cb, const Arguments& args) = 0;
};

/// The bridge to the Android side, which reaches it by the message "ReceiveMessage" to the services object.
/// A failed call and a text that is no JSON object are logged and otherwise ignored.
class AndroidSDKMsgHandler : public Component, public IinteractionEntity {
public:
    static constexpr std::string_view bridgeClass = "com.f.a.b.c.abc", bridgeGetter = "aa";

    /// Asks the Android side for its bridge object; null when that fails.
    static std::shared_ptr<JavaObject> obtainBridge();

    void describe(Description& description) override;
    void OnCreate() override { init(); }
    void init() override { _funcCollection.clear(); }
    /// Calls a method of the bridge object, which is obtained anew each time.
    void InvokeSDKFunc(std::string_view Funcname, const Arguments& args) override;
    /// Hands the object to the receiver that its "function" names.
    void ReceiveMessage(const std::string& json) override;
    void DeployFunc(std::string_view Funcname, const Arguments& args) override;
    void DeployFunc(std::string_view Funcname, Receiver _cb, const Arguments& args) override;
    /// For good: a second receiver of a name is refused.
    void DeployReceiveFunc(std::string_view Funcname, Receiver _cb);

private:
    TextMap<Receiver> _funcCollection;
};

} // namespace scrapline
