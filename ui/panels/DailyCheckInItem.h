#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

class DailyCheckInPanel;
class Text;
class UI_DailyCheckInPanel;

/// One day of the check-in calendar. A tap claims it when it is the day that waits.
class DailyCheckInItem : public Component {
public:
    static bool rewardWaits();

    void OnCreate() override;

    /// `id` counts the days from 0. The panel is refreshed after a claim.
    void UpdateItemInfo(int id, int reward, UI_DailyCheckInPanel* panel);
    void UpdateItemInfo(int id, int reward, DailyCheckInPanel* panel);
    /// Shows whether the day is claimed, claimable or still ahead.
    void UpdateMaskStat();
    void OpenRewardMask() { showMasks(true, false); }
    void OpenCompleteMask() { showMasks(false, true); }
    void CloseAllMask() { showMasks(false, false); }
    void ButtOnClick();
    static void DiamondFly();

private:
    void showDay(int id, int reward);
    void showMasks(bool claimable, bool claimed);
    bool isClaimable() const;

    Ref<Text> DayText, RewardText;
    Ref<SceneObject> GetRewardMask, CompleteMask;
    int ID = 0, Reward = 0;
    Ref<UI_DailyCheckInPanel> Panel;
    Ref<DailyCheckInPanel> DPanel;
};

} // namespace scrapline
