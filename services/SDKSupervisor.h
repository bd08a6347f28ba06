#pragma once

#include "engine/scene/Component.h"
#include "services/AndroidSDKMsgHandler.h"

namespace scrapline {

/// The start-up hooks of a platform's services.
class ISupervisorCore {
public:
    virtual ~ISupervisorCore() = default;
    virtual void init() = 0;
    virtual void DeployPlatform() = 0;
    virtual void DeployUsefullFunc() = 0;
    virtual void DeployStatistical() = 0;
};

/// Base of the services component: its object lives for the whole run.
class SDKSupervisor : public Component, public ISupervisorCore {
public:
    /// The name of the services object in the loading scene, to which the Android side addresses its messages.
    static constexpr const char* objectName = "SDKSupervisor";

    /// Filled by the derived class.
    Ref<AndroidSDKMsgHandler> _androidSDKMsgHandler;

    void OnCreate() override { init(); }
    void init() override { object()->keepAcrossScenes(); }
    void DeployPlatform() override {}
    void DeployStatistical() override {}
    void DeployUsefullFunc() override {}
};

} // namespace scrapline
