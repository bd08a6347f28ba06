/*
 * Asks for a yes before running a callback supplied by the opener; the close button leaves without
 * running it.
 */
#include "ui/panels/UIAdsSure.h"

#include "engine/ui/Text.h"
#include "framework/PanelManager.h"
#include "ui/panels/AnimatedPanel.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

void UIAdsSure::OnCreate() {
    _tex = bind<Text>("Panel_Gather/Text");
    _btnTex = bind<Text>("Panel_Gather/Button_Gather/com/Text");
    bindButton(this, "Panel_Gather/Button_Gather", [this] { SureWatchAds(); });
    bindButton(this, "Panel_Gather/CloseButton/Image", [this] { ClosePlane(); });
}

void UIAdsSure::SetupSureView(Callback cb) {
    _tex->text(localized("WatchAds_For_Rewards"));
    _btnTex->text(localized("Gather"));
    _cb = std::move(cb);
}

void UIAdsSure::SureWatchAds() {
    // Closing acts on whichever panel is current, so it has to come before the callback, which
    // might open another panel that would then be closed instead.
    ClosePlane();
    // A copy, because the callback may open this panel again.
    if (const Callback confirmed = _cb)
        confirmed();
}

void UIAdsSure::ClosePlane() {
    PanelManager::instance()->CloseCurrentPanel();
}

} // namespace scrapline
