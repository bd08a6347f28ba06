#pragma once

#include "ui/panels/AnimatedPanel.h"

namespace scrapline {

class Text;

/// The achievement ladders, and the button that claims all that are reached, twice over, for a video.
/// The bookkeeping is the map's.
class UIAchievements : public AnimatedPanel {
public:
    UIAchievements() : AnimatedPanel("UIAchievementsOpen", "UIAchievementsClose") {}
    void OnCreate() override;

    void OnShow();
    /// Has the rows look at their video buttons again, now and every two seconds.
    void LoopCheckAds();
    /// Takes the map's claimable total.
    void UpdateTotalDiamondText();
    void OnCollectAllButton();
    void OnCloseBtn();
    /// The analytics class of the total, 1 to 7.
    int GatherAllRange() const;

private:
    void showTotal();

    Ref<Button> closeBtn, collectAllButton;
    Ref<Text> _lebel, collectAllText, diamondTitle, diamondCount;
    int totalDiamondCount = 0;
};

} // namespace scrapline
