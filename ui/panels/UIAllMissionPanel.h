#pragma once

#include "ui/panels/AnimatedPanel.h"

#include <string>

namespace scrapline {

class AchievementPanel;
class DailyCheckInPanel;
class MissionPanel;
class Text;
struct CEventObj;

/// The quest board: three tabs, and over them the offer to double the diamonds just claimed.
class UIAllMissionPanel : public AnimatedPanel {
public:
    /// Any other number stands for the last.
    enum Tab : int { CheckIn, Daily, LongTerm, TabCount };

    UIAllMissionPanel() : AnimatedPanel("UIAllMissionPanel_Anim", "UIAllMissionPanel_CloseAnim") {}
    void OnCreate() override;

    void OpenUpdatePanelInfo(int panelType);
    /// Shows one tab and hides the others.
    void OpenPanel(int panelType);
    /// Marks the chosen tab's button.
    void SetButtonStatus(int status);
    /// Does nothing while the board is opening or closing.
    void ClosePanel();

    /// Shows the offer that `COBJ` describes.
    void OpenMoreDiamondsPanel(std::string_view str, const CEventObj* COBJ);
    void GetMoreDiamonds();
    void CloseMoreDiamondsPanel();
    static void DiamondFly();

private:
    void grantMoreDiamonds();

    Ref<scrapline::DailyCheckInPanel> DailyCheckInPanel;
    Ref<scrapline::MissionPanel> MissionPanel;
    Ref<scrapline::AchievementPanel> AchievementPanel;
    Ref<SceneObject> MoreDiamondsPanel;
    Ref<Animation> MoreDiamondsPanelAnim;
    /// The offer's title, its count and its button's caption.
    Ref<Text> MoreDiamondsText_0, MoreDiamondsText_1, MoreText;
    /// The offer: its diamonds, what was claimed, and the usage log's word for that.
    int DiamondsCount = 0;
    std::string MissionType, TypeKey;
};

} // namespace scrapline
