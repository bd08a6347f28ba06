#pragma once

#include "ui/panels/AnimatedPanel.h"

#include <vector>

namespace scrapline {

class Text;

/// The gauge of the advert cash boost: each video raises it a step and makes it last longer.
/// Stored: "angleArrays", the needle's angle at each level, and "stepLabels", the dial's texts from level 1 on.
class UIDashboard : public AnimatedPanel {
public:
    UIDashboard() : AnimatedPanel("UIDashboardOpen", "UIDashboardClose") {}
    void describe(Description& description) override;
    void OnCreate() override;
    void OnFrame() override;

    /// Fills the panel from the boost as it stands.
    void InitNeedleState();
    /// Brings the button up to date, now and twice a second from now.
    void loopCheckDashboardADSButton();
    void OnAdsButtonClick();
    void OnCloseButtonClick();
    /// Swings the needle to the boost's level.
    void ChangeNeedle();

private:
    void raiseBoost();
    void showWaitingForVideo();
    float needleAngle() const;

    Ref<SceneObject> needleImage;
    Ref<Button> ADSPlayButton;
    Ref<Text> profitTimeText, adsButtonText;
    /// The title and the description.
    Ref<Text> _lebel, _btContent;
    Ref<Animation> _needleAnimation;
    std::vector<float> angleArrays;
    std::vector<Ref<Text>> stepLabels;
};

} // namespace scrapline
