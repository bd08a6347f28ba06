/*
 * Pairs panel component classes with the strings by which templates name them. The strings repeat
 * the class names letter for letter, unusual spellings such as AchivementsCustonScrollCtrl
 * included. Nothing makes the compiler compare a string with its type, so a mismatch builds
 * without complaint.
 */
#include "ui/panels/PanelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/panels/AchievementPanel.h"
#include "ui/panels/AchivementsCustonScrollCtrl.h"
#include "ui/panels/CircleGuidanceController.h"
#include "ui/panels/DailyCheckInItem.h"
#include "ui/panels/DailyCheckInPanel.h"
#include "ui/panels/GuidanceEventPenetrate.h"
#include "ui/panels/LocalizedText.h"
#include "ui/panels/MissionItem.h"
#include "ui/panels/MissionPanel.h"
#include "ui/panels/PointingHand.h"
#include "ui/panels/TruckAwardItem.h"
#include "ui/panels/UIAchievements.h"
#include "ui/panels/UIAchievementsOptionItem.h"
#include "ui/panels/UIAdsSure.h"
#include "ui/panels/UIAllMissionPanel.h"
#include "ui/panels/UIDashboard.h"
#include "ui/panels/UIFreeLevelUpPanel.h"
#include "ui/panels/UIGameGift.h"
#include "ui/panels/UIGather.h"
#include "ui/panels/UIGuidedScore.h"
#include "ui/panels/UILevelUpgrade.h"
#include "ui/panels/UILuck.h"
#include "ui/panels/UIRandomEventSP.h"
#include "ui/panels/UITruckPanel.h"
#include "ui/panels/UI_BuffView.h"
#include "ui/panels/UI_DailyCheckInPanel.h"
#include "ui/panels/UI_MissionPanel.h"
#include "ui/panels/UI_SettingPlane.h"
#include "ui/panels/UI_SettingPlane_IOS.h"

namespace scrapline {

// The strings belong to the template data: when a class is renamed, its string has to stay unless
// the templates change with it. A new component needs its header above and an entry here before a
// template can name it. SettingsPanel and SelfClosingPanel have no entry in this list.
void registerPanelComponents(ComponentRegistry& registry) {
    registry.add<AchievementPanel>("AchievementPanel");
    registry.add<AchivementsCustonScrollCtrl>("AchivementsCustonScrollCtrl");
    registry.add<CircleGuidanceController>("CircleGuidanceController");
    registry.add<DailyCheckInItem>("DailyCheckInItem");
    // Only the prefix sets this name apart from UI_DailyCheckInPanel, and DailyCheckInItem accepts
    // either class as its panel.
    registry.add<DailyCheckInPanel>("DailyCheckInPanel");
    registry.add<GuidanceEventPenetrate>("GuidanceEventPenetrate");
    // Templates depend on this name together with the field "key", which LocalizedText::describe
    // declares.
    registry.add<LocalizedText>("LocalizedText");
    // The same holds here for the field "missiontype", whose text must be one that
    // EnumUtils::missionType knows.
    registry.add<MissionItem>("MissionItem");
    registry.add<MissionPanel>("MissionPanel");
    registry.add<PointingHand>("PointingHand");
    registry.add<UIGather>("UIGather");
    registry.add<UI_BuffView>("UI_BuffView");
    registry.add<TruckAwardItem>("TruckAwardItem");
    registry.add<UIAchievements>("UIAchievements");
    registry.add<UIAchievementsOptionItem>("UIAchievementsOptionItem");
    registry.add<UIAdsSure>("UIAdsSure");
    registry.add<UIAllMissionPanel>("UIAllMissionPanel");
    registry.add<UIDashboard>("UIDashboard");
    registry.add<UIFreeLevelUpPanel>("UIFreeLevelUpPanel");
    registry.add<UIGameGift>("UIGameGift");
    registry.add<UIGather>("UIGather");
    registry.add<UIGuidedScore>("UIGuidedScore");
    registry.add<UILevelUpgrade>("UILevelUpgrade");
    registry.add<UILuck>("UILuck");
    registry.add<UIRandomEventSP>("UIRandomEventSP");
    registry.add<UITruckPanel>("UITruckPanel");
    registry.add<UI_BuffView>("UI_BuffView");
    registry.add<UI_DailyCheckInPanel>("UI_DailyCheckInPanel");
    registry.add<UI_MissionPanel>("UI_MissionPanel");
    registry.add<UI_SettingPlane>("UI_SettingPlane");
    registry.add<UI_SettingPlane_IOS>("UI_SettingPlane_IOS");
}

} // namespace scrapline
