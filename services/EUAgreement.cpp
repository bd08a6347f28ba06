#include "services/EUAgreement.h"

#include "data/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "framework/PanelManager.h"

namespace scrapline {

void EUAgreement::OnCreate() {
    m_MainPanel = bind("Background_0");
    m_ContinuePanel = bind("Background_1");
    const auto onClick = [this](SceneObject* page, std::string_view button, Callback action) {
        page->bind<Button>(button)->onClick.add(this, std::move(action));
    };
    onClick(m_MainPanel, "ContinueButton", [this] { Continue(); });
    onClick(m_MainPanel, "CloseButton", [this] { Close(); });
    onClick(m_MainPanel, "Message_1/TextPrivacy", [] { Device::openAddress(BuildSettings::privacyAddress); });
    onClick(m_MainPanel, "Message_1/TextService", [] { Device::openAddress(BuildSettings::termsAddress); });
    onClick(m_ContinuePanel, "AgreeBut", [this] { Agree(); });
    onClick(m_ContinuePanel, "ExitBut", [this] { Exit(); });
}

void EUAgreement::Continue() {
    PanelManager::instance()->CloseCurrentPanel();
}

void EUAgreement::Close() {
    showFirstPage(false);
}

void EUAgreement::Agree() {
    showFirstPage(true);
    Continue();
}

void EUAgreement::Exit() {
    Device::quit();
}

void EUAgreement::showFirstPage(bool first) {
    m_MainPanel->active(first);
    m_ContinuePanel->active(!first);
}

} // namespace scrapline
