#pragma once

#include "ui/panels/AnimatedPanel.h"

namespace scrapline {

/// A panel that plays its close clip first and leaves the panel stack when the clip is over.
class SelfClosingPanel : public AnimatedPanel {
public:
    void OnExit() override { BaseView::OnExit(); }

protected:
    using AnimatedPanel::AnimatedPanel;

    /// Returns false, having done nothing, while a clip is playing.
    bool beginClosing();

private:
    /// Closes the panel if it is the top one.
    void leaveStack();
};

} // namespace scrapline
