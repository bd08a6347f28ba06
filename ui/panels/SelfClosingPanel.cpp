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
    runLater(this, closing ? closing->clip.length() : 0, [] {
        const WindowSwitch::PanelInfo* top = WindowSwitch::instance->CurPanel();
        if (top && top->name != "UIMainFactory")
            PanelManager::instance()->CloseCurrentPanel();
    });
    return true;
}

} // namespace scrapline
