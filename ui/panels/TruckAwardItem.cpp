/*
 * Fills one reward cell with its amount and explanation, and plays the explanation's clips on
 * press and release. InitAwardItemInfo sets both texts, while the mask is switched separately
 * through ChangeMaskActive. Presses are caught on the BG child, but the description clips run on
 * the cell's own Animation.
 */
#include "ui/panels/TruckAwardItem.h"

#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "simulation/GameController.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>

namespace scrapline {

void TruckAwardItem::OnCreate() {
    descriptObj = bind("DescriptBg");
    maskObj = bind("Mask");
    awardText = bind<Text>("AwardText");
    descriptText = descriptObj->bind<Text>("Text");
    descriptAnim = bind<Animation>();
    maskAnim = maskObj->bind<Animation>();
    SceneObject* awardETrigger = bind("BG");
    GameController::AddEventTrigger(awardETrigger, PointerEventType::Down, [this](const auto&) { ButtonPointDown(); });
    GameController::AddEventTrigger(awardETrigger, PointerEventType::Up, [this](const auto&) { ButtonPointUp(); });
}

void TruckAwardItem::OnDisable() {
    // A cell disabled while it is held may get no pointer-up, so the explanation is hidden here
    // and not left to the closing clip.
    descriptObj->active(false);
}

void TruckAwardItem::InitAwardItemInfo(int itemID) {
    constexpr int secondsPerHour = 3600;
    const auto& rows = GameDataUtils::_truckAwardData.truckItems;
    if (itemID < std::ssize(rows)) {
        const auto& row = rows[itemID];
        // A count of 0 means the reward is time: 7200 seconds reads 2H, while a count of 3 reads
        // X3, or Lv.+3 in the Levels row.
        awardText->text(row.count != 0 ? fmt::format("{}{}", itemID == Levels ? "Lv.+" : "X", row.count)
                                       : fmt::format("{}H", row.duration / secondsPerHour));
    }
    descriptText->text(localized(fmt::format("UITruck_{}", itemID)));
}

void TruckAwardItem::ChangeMaskActive(bool active) {
    maskObj->active(active);
    if (active)
        maskAnim->play();
}

void TruckAwardItem::RestoreAwardItemInfo(int /*itemID*/) {
    ChangeMaskActive(false);
}

void TruckAwardItem::ButtonPointDown() {
    descriptAnim->play("RewardInfOpen");
}

void TruckAwardItem::ButtonPointUp() {
    descriptAnim->play("RewardInfClose");
}

} // namespace scrapline
