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
    bindButton(this, "BackGroup/CloseButton", [this] { ClosePanel(); });
    bindButton(this, "BackGroup/WatchADSButton", [this] { WatchADS(); });
}

void UIFreeLevelUpPanel::OpenUpdatePanelInfo(Callback callback, const OptionData& Itemdata) {
    FinshCallBack = std::move(callback);
    for (std::string_view path : {"BackGroup/ItemBG1/Car1", "BackGroup/ItemBG2/Car1"}) {
        Image* car = bind<Image>(path);
        car->sprite(Itemdata._msprite);
        car->setNativeSize();
        car->object()->localScale(Vec3(carScale));
    }
    bind<Text>("BackGroup/Text_0")->text(localized("FreeLevelUpText_0"));
    bind<Text>("BackGroup/Text_1")->text(levelText(Itemdata._mPromotionLevel));
    bind<Text>("BackGroup/Text_2")->text(levelText(Itemdata._mPromotionLevel + freeLevels));
}

void UIFreeLevelUpPanel::WatchADS() {
    if (const Callback takeOffer = std::exchange(FinshCallBack, nullptr)) {
        takeOffer();
        ClosePanel();
    }
}

void UIFreeLevelUpPanel::ClosePanel() {
    if (!clips()->isPlaying())
        PanelManager::instance()->CloseCurrentPanel();
}

} // namespace scrapline
