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
    SceneObject* touchArea = bind("BG");
    GameController::AddEventTrigger(touchArea, PointerEventType::Down, [this](const auto&) { ButtonPointDown(); });
    GameController::AddEventTrigger(touchArea, PointerEventType::Up, [this](const auto&) { ButtonPointUp(); });
}

void TruckAwardItem::OnDisable() {
    descriptObj->active(false);
}

void TruckAwardItem::InitAwardItemInfo(int itemID) {
    const auto& rows = GameDataUtils::_truckAwardData.truckItems;
    if (itemID < std::ssize(rows) && rows[itemID].count != 0)
        bind<Text>("AwardText")->text(fmt::format("{}{}", itemID == Levels ? "Lv.+" : "X", rows[itemID].count));
    descriptObj->bind<Text>("Text")->text(localized(fmt::format("UITruck_{}", itemID)));
}

void TruckAwardItem::ChangeMaskActive(bool active) {
    maskObj->active(active);
    if (active)
        maskObj->bind<Animation>()->play();
}

void TruckAwardItem::RestoreAwardItemInfo(int /*itemID*/) {
    ChangeMaskActive(false);
}

void TruckAwardItem::ButtonPointDown() {
    bind<Animation>()->play("RewardInfOpen");
}

void TruckAwardItem::ButtonPointUp() {
    bind<Animation>()->play("RewardInfClose");
}

} // namespace scrapline
