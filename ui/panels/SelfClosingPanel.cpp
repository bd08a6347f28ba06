#include "ui/panels/SelfClosingPanel.h"

#include "engine/animation/Animation.h"
#include "framework/PanelManager.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

bool SelfClosingPanel::beginClosing() {
    if (animtions()->isPlaying())
        return false;
    takesPresses(false);
    AnimatedPanel::OnExit();
    const AnimationState* closing = animtions()->state(closeClip());
    runLater(this, closing ? closing->clip.length() : 0, [this] { leaveStack(); });
    return true;
}

void SelfClosingPanel::leaveStack() {
    // A panel that came up during the clip, such as the offline income, is not this one's to close. This one comes
    // back when that one is closed, and can be closed again.
    if (isTopPanel(object()))
        PanelManager::instance()->CloseCurrentPanel();
}

} // namespace scrapline
