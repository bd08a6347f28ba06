#pragma once

#include "ui/panels/MissionItem.h"
#include "ui/panels/SelfClosingPanel.h"

namespace scrapline {

class Text;

/// The daily missions as a panel of their own. The game shows them on the quest board instead.
class UI_MissionPanel : public SelfClosingPanel {
public:
    UI_MissionPanel() : SelfClosingPanel("UI_MissionPanel_Anim", "UI_MissionPanel_CloseAnim") {}
    void OnCreate() override;

    void OpenUpdatePanelInfo();
    void CloseCurrentPanel();

private:
    Ref<Text> BannerText;
    MissionItem::Rows MissionItemList;
};

} // namespace scrapline
