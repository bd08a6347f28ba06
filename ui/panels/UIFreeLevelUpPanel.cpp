/*
 * Presents a free promotion for a car, showing its present level beside the level it would reach.
 * The panel changes no level itself: the callback given to OpenUpdatePanelInfo does the work when
 * the offer is taken. Both ways out wait until the panel's own animation has stopped.
 */
#include "ui/panels/UIFreeLevelUpPanel.h"

#include "data/StateRecords.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelManager.h"
#include "ui/panels/ScreenKit.h"

#include <utility>

namespace scrapline {
namespace {

constexpr int freeLevels = 5;
constexpr float carScale = 0.9f;

std::string levelText(int level) {
    return localized("Level") + std::to_string(level);
}

} // namespace

void UIFreeLevelUpPanel::OnCreate() {
    Car1 = bind<Image>("BackGroup/ItemBG1/Car1");
    Car2 = bind<Image>("BackGroup/ItemBG2/Car1");
    Text_0 = bind<Text>("BackGroup/Text_0");
    Text_1 = bind<Text>("BackGroup/Text_1");
    Text_2 = bind<Text>("BackGroup/Text_2");
    bindButton(this, "BackGroup/CloseButton", [this] { ClosePanel(); });
    bindButton(this, "BackGroup/WatchADSButton", [this] { WatchADS(); });
}

void UIFreeLevelUpPanel::OpenUpdatePanelInfo(Callback callback, const OptionData& Itemdata) {
    FinshCallBack = std::move(callback);
    for (Image* car : {Car1, Car2}) {
        // The sprite is set first, since the native size is taken from it.
        car->sprite(Itemdata._msprite);
        car->setNativeSize();
        car->object()->localScale(Vec3(carScale));
    }
    Text_0->text(localized("FreeLevelUpText_0"));
    Text_1->text(levelText(Itemdata._mPromotionLevel));
    // A car at level 12 is shown going to 17.
    Text_2->text(levelText(Itemdata._mPromotionLevel + freeLevels));
}

void UIFreeLevelUpPanel::WatchADS() {
    // Taken while the panel opens, the offer would be spent and the panel left open, since it cannot close yet.
    if (animtions()->isPlaying())
        return;
    // Emptying the member as it is read lets the offer be taken once; a further press finds no
    // callback and does nothing.
    if (const Callback takeOffer = std::exchange(FinshCallBack, nullptr)) {
        takeOffer();
        ClosePanel();
    }
}

void UIFreeLevelUpPanel::ClosePanel() {
    if (!animtions()->isPlaying())
        PanelManager::instance()->CloseCurrentPanel();
}

} // namespace scrapline
