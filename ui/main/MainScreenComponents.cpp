/*
 * Enters the main screen's lists, rows and controllers in the registry, each under its class name
 * as text. OptionScrollCtrl is absent because its fillRows() is pure virtual; the lists derived
 * from it are entered instead.
 */
#include "ui/main/MainScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/main/AnimationManager.h"
#include "ui/main/BoostCustonScrollCtrl.h"
#include "ui/main/CustonScrollCtrl.h"
#include "ui/main/GatherAnimationController.h"
#include "ui/main/PatrsCustonScrollCtrl.h"
#include "ui/main/SettingsCustonScrollCtrl.h"
#include "ui/main/ShopCustonScrollCtrl.h"
#include "ui/main/UIBoostOptionItem.h"
#include "ui/main/UICarOptionItem.h"
#include "ui/main/UIMainFactory.h"
#include "ui/main/UIOptionItem.h"
#include "ui/main/UIPartsOptionItem.h"
#include "ui/main/UISettingsOptionItem.h"
#include "ui/main/UIShopOptionItem.h"

namespace scrapline {

// The strings are what templates refer to. Changing one cuts off the templates that use it, even
// if the class itself stays the same, and a new component needs its own entry before a template
// can name it.
void registerMainScreenComponents(ComponentRegistry& registry) {
    registry.add<AnimationManager>("AnimationManager");
    registry.add<BoostCustonScrollCtrl>("BoostCustonScrollCtrl");
    registry.add<CustonScrollCtrl>("CustonScrollCtrl");
    registry.add<GatherAnimationController>("GatherAnimationController");
    registry.add<PatrsCustonScrollCtrl>("PatrsCustonScrollCtrl");
    registry.add<SettingsCustonScrollCtrl>("SettingsCustonScrollCtrl");
    registry.add<ShopCustonScrollCtrl>("ShopCustonScrollCtrl");
    registry.add<UIBoostOptionItem>("UIBoostOptionItem");
    registry.add<UICarOptionItem>("UICarOptionItem");
    registry.add<UIMainFactory>("UIMainFactory");
    registry.add<UIOptionItem>("UIOptionItem");
    registry.add<UIPartsOptionItem>("UIPartsOptionItem");
    registry.add<UISettingsOptionItem>("UISettingsOptionItem");
    registry.add<UIShopOptionItem>("UIShopOptionItem");
}

} // namespace scrapline
