#pragma once

#include "app/DesktopAndroid.h"
#include "data/DataComponents.h"
#include "engine/scene/World.h"
#include "services/SDKSupervisorDemo.h"
#include "services/ServicesComponents.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

namespace scrapline {

/// The services object with the real tables and store, but no game scene. Nothing is loaded until `launch`.
class ServicesTest : public EngineTest {
protected:
    void configure(EngineSettings& settings) override {
        registerDataComponents(settings.components);
        registerServicesComponents(settings.components);
        settings.java = java;
        settings.device = device;
    }

    /// Creates the services object as the loading scene does.
    void launch() { spawn(R"({"DBManager": {}, "SDKSupervisorDemo": {}})")->name(SDKSupervisor::objectName); }
    /// Quits, and launches on the same store.
    void relaunch() {
        restart();
        launch();
    }
    /// Ends the run without the quit notice and starts a new engine; only what was committed stays.
    void crash() {
        engine.reset();
        SetUp();
    }
    static SDKSupervisorDemo& services() { return *SDKSupervisorDemo::_ins; }

    std::shared_ptr<DesktopAndroid> android = std::make_shared<DesktopAndroid>();
    /// For the next engine.
    std::shared_ptr<JavaRuntime> java = android;
    DeviceProfile device;
};

} // namespace scrapline
