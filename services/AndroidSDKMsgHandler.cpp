#include "services/AndroidSDKMsgHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/Description.h"

#include <fmt/core.h>

namespace scrapline {

std::shared_ptr<JavaObject> AndroidSDKMsgHandler::obtainBridge() {
    const JavaResult activity = Java::runtime().currentActivity();
    const JavaResult bridge = activity ? Java::runtime().callStatic(bridgeClass, bridgeGetter, {*activity}) : activity;
    if (!bridge)
        return nullptr;
    if (const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&*bridge))
        return *object;
    Log::error(fmt::format("{}.{} gave no bridge object", bridgeClass, bridgeGetter));
    return nullptr;
}

void AndroidSDKMsgHandler::describe(Description& description) {
    Component::describe(description);
    description.method("ReceiveMessage", [this](const std::string& json) { ReceiveMessage(json); });
}

void AndroidSDKMsgHandler::InvokeSDKFunc(std::string_view Funcname, const Arguments& args) {
    if (const auto bridge = obtainBridge())
        bridge->call(Funcname, args);
}

void AndroidSDKMsgHandler::ReceiveMessage(const std::string& json) {
    const auto message = Json::parse(json);
    if (!message || !message->isObject())
        return Log::error(fmt::format("a message from the Android side is no JSON object: {}", Log::escaped(json)));
    const std::string name = message->getString("function");
    if (const auto receiver = _funcCollection.find(name); receiver != _funcCollection.end())
        return receiver->second(*message);
    Log::error(
        fmt::format("-------------------  没有配置 该方法的回调  {} Funcname {} _funcCollection {} -------------------",
                    Log::escaped(json), Log::escaped(name), _funcCollection.size()));
}

void AndroidSDKMsgHandler::DeployFunc(std::string_view Funcname, const Arguments& args) {
    InvokeSDKFunc(Funcname, args);
}

void AndroidSDKMsgHandler::DeployFunc(std::string_view Funcname, Receiver _cb, const Arguments& args) {
    InvokeSDKFunc(Funcname, args);
    DeployReceiveFunc(Funcname, std::move(_cb));
}

void AndroidSDKMsgHandler::DeployReceiveFunc(std::string_view Funcname, Receiver _cb) {
    if (_funcCollection.contains(Funcname))
        Log::error(fmt::format("-------------------  {}  配置方法已存在 -------------------", Funcname));
    else if (!_cb)
        Log::error(fmt::format("-------------------  {}  配置方法的回调不能为空 -------------------", Funcname));
    else
        _funcCollection.emplace(Funcname, std::move(_cb));
}

} // namespace scrapline
