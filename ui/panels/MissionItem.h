#pragma once

#include "data/EnumUtils.h"
#include "data/StateRecords.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace scrapline {

class Button;
class Slider;
class Text;

/// One row of the quest board: the first open mission of one type, and the button that claims it. It shows the
/// counters as they were at its last refresh. Stored: "missiontype".
class MissionItem : public Component {
public:
    using MissionType = scrapline::MissionType;
    using Rows = std::vector<Ref<MissionItem>>;

    static constexpr int dailyRowCount = 5, longTermRowCount = 6;

    /// The children "MissionItem_0" and so on.
    static Rows bindRows(SceneObject* parent, int count);
    static void refreshRows(const Rows& rows);
    /// Stops the countdown of the online-time row.
    static void stopCountdown();

    void describe(Description& description) override;
    void OnCreate() override;

    /// Refreshes the whole row.
    void UpdateItemText(int id = 0);
    /// Chooses the mission: the first open one of the type, or else the last.
    void UpdateItemData();
    /// Refreshes the progress now and once a second.
    void LoopUpdateItemInfo();
    void GetRewardOnClick();
    void OpenButton();
    void CloseButton();
    void ButtonGray();
    void ButtonRestore();
    static void DiamondFly();

private:
    void showProgress();
    std::string progressText() const;
    float progressFraction() const;

    MissionType missiontype = MissionType::OnlineTime;
    std::string TypeKey;
    Ref<Text> TargetText, SliderText, GetRewardText, RewardCountText, MaxText;
    Ref<scrapline::Slider> Slider;
    Ref<Button> GetRewardButton;
    Ref<SceneObject> ButtonBG;
    MissionData CurrentData;
    /// The progress at the last refresh, which decides a claim.
    BigInt ItemNum;
};

} // namespace scrapline
