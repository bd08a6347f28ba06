#pragma once

#include "framework/BaseView.h"

namespace scrapline {

class Button;

/// The consent panel. Closing its first page leads to a second that asks again. It records nothing.
class EUAgreement : public BaseView {
public:
    void OnCreate() override;

    void Continue();
    /// Turns to the second page.
    void Close();
    void Agree();
    /// Quits the app.
    void Exit();

private:
    void showFirstPage(bool first);

    Ref<SceneObject> m_MainPanel, m_ContinuePanel;
    Ref<Button> m_ContinueBut, m_CloseBut, m_AgreeBut, m_ExitBut, privacyTextButton, ServiceTextButton;
};

} // namespace scrapline
