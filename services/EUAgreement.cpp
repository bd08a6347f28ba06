/*
 * Runs a consent panel of two pages, where a click either swaps the pages or leaves. On creation
 * it looks up the pages and their buttons, and one helper gives every button a click sound before
 * its action. Close turns to the second page, from which Agree closes the panel and Exit quits the
 * app.
 */
#include "services/EUAgreement.h"

#include "data/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"

namespace scrapline {

void EUAgreement::OnCreate() {
    m_MainPanel = bind("Background_0");
    m_ContinuePanel = bind("Background_1");
    m_ContinueBut = m_MainPanel->bind<Button>("ContinueButton");
    m_CloseBut = m_MainPanel->bind<Button>("CloseButton");
    m_AgreeBut = m_ContinuePanel->bind<Button>("AgreeBut");
    m_ExitBut = m_ContinuePanel->bind<Button>("ExitBut");
    privacyTextButton = m_MainPanel->bind<Button>("Message_1/TextPrivacy");
    ServiceTextButton = m_MainPanel->bind<Button>("Message_1/TextService");

    // The handler copies the action, since the reference passed in ends with this call while the
    // handler stays with the button.
    const auto onClick = [this](Button* button, const Callback& action) {
        button->onClick.add(this, [action] {
            MSoundManager::PlaySound("Btn");
            action();
        });
    };
    onClick(m_ContinueBut, [this] { Continue(); });
    onClick(m_CloseBut, [this] { Close(); });
    onClick(m_AgreeBut, [this] { Agree(); });
    onClick(m_ExitBut, [this] { Exit(); });
    onClick(privacyTextButton, [] { Device::openAddress(BuildSettings::privacyAddress); });
    onClick(ServiceTextButton, [] { Device::openAddress(BuildSettings::termsAddress); });
}

void EUAgreement::Continue() {
    PanelManager::instance()->CloseCurrentPanel();
}

void EUAgreement::Close() {
    showFirstPage(false);
}

void EUAgreement::Agree() {
    // Leaves the object with its first page active before the panel closes.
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
