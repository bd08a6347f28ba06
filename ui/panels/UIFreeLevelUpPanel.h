#pragma once

#include "ui/panels/AnimatedPanel.h"

namespace scrapline {

class Image;
class Text;
struct OptionData;

/// Shows the offer of five free levels of one vehicle for a video. What the offer does is its opener's.
class UIFreeLevelUpPanel : public AnimatedPanel {
public:
    UIFreeLevelUpPanel() : AnimatedPanel("UIFreeLevelUpPanel_Anim", "UIFreeLevelUpPanel_CloseAnim") {}
    void OnCreate() override;

    /// `callback` runs at most once, when the offer is taken.
    void OpenUpdatePanelInfo(Callback callback, const OptionData& Itemdata);
    /// Both do nothing while the panel is still opening, so a run of taps on a buy button can neither take the offer
    /// nor dismiss it.
    void WatchADS();
    void ClosePanel();

private:
    /// The vehicle before and after.
    Ref<Image> Car1, Car2;
    /// The offer, the level now and the level after.
    Ref<Text> Text_0, Text_1, Text_2;
    Callback FinshCallBack;
};

} // namespace scrapline
