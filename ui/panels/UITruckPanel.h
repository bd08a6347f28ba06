#pragma once

#include "engine/core/Math.h"
#include "ui/panels/AnimatedPanel.h"

#include <string>
#include <vector>

namespace scrapline {

class ParticleSystem;
class Text;
class TruckAwardItem;

/// Orders up to five loads for the truck, a video each, and collects them all when it has arrived. The trip itself is
/// the map's and goes on while the panel is closed. Stored: "productionsObj", what each load puts on the truck.
class UITruckPanel : public AnimatedPanel {
public:
    UITruckPanel() : AnimatedPanel("UITruckOpen", "UITruckClose") {}
    void describe(Description& description) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnEnter() override;
    void OnExit() override;

    void OnShow();
    /// Brings the button up to date, now and every second from now.
    void LoopADSButtonState();
    /// Collects if the truck has arrived, otherwise orders a load.
    void OnTruckButtonClick();
    /// Pays for the loads on board. It leaves them there.
    void GainAward();
    /// Shows the truck empty.
    void RestoreTruckInfo();
    /// Points at the reward of the next load.
    void CheckRewardTips();
    void CloseRewardTips();
    void PlayOrStopCarAnimation(bool play);
    void OnCloseButtonClick();

private:
    void collect();
    void order();
    void addLoad();
    void restartButtonLoop();
    void showButton(std::string_view captionKey, bool usable, bool withVideoIcon);
    void showLoad(int index, bool loaded);
    void showTripState();

    Ref<Text> titleText, timeText, buttonText;
    Ref<Button> truckButton;
    Ref<SceneObject> ADSImage;
    std::vector<Ref<SceneObject>> productionsObj;
    std::vector<Ref<TruckAwardItem>> truckAwardItem;
    /// The mark of each cell that says its load is the next.
    std::vector<Ref<SceneObject>> rewardTipsOBJ;
    Ref<Animation> carAnimation;
    std::vector<Ref<ParticleSystem>> particleArray;
    Vec3 originButtonTextPos{0};
};

} // namespace scrapline
