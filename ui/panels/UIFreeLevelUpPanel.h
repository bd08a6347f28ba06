#pragma once

#include "ui/panels/AnimatedPanel.h"

namespace scrapline {

struct OptionData;

/// Shows the offer of five free levels of one vehicle for a video. What the offer does is its opener's.
class UIFreeLevelUpPanel : public AnimatedPanel {
public:
    UIFreeLevelUpPanel() : AnimatedPanel("UIFreeLevelUpPanel_Anim", "UIFreeLevelUpPanel_CloseAnim") {}
    void OnCreate() override;

    /// `callback` runs at most once, when the offer is taken.
    void OpenUpdatePanelInfo(Callback callback, const OptionData& Itemdata);
    void WatchADS();
    /// Does nothing while the panel is still opening, so a run of taps on a buy button cannot dismiss it.
    void ClosePanel();

private:
    Callback FinshCallBack;
};

} // namespace scrapline
