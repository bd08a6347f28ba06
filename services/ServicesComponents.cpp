/*
 * Ties component classes to the text names under which the registry knows them; templates depend
 * on these exact spellings, so a changed name must be changed there too.
 */
#include "services/ServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/EUAgreement.h"
#include "services/SDKSupervisorDemo.h"
#include "services/WebRequestMonitor.h"

namespace scrapline {

void registerServicesComponents(ComponentRegistry& registry) {
    registry.add<AndroidSDKMsgHandler>("AndroidSDKMsgHandler");
    registry.add<EUAgreement>("EUAgreement");
    registry.add<NetworkADSClass>("NetworkADSClass");
    registry.add<SDKSupervisor>("SDKSupervisor");
    registry.add<SDKSupervisorDemo>("SDKSupervisorDemo");
    registry.add<WebRequestMonitor>("WebRequestMonitor");
}

} // namespace scrapline
