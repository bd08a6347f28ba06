#include "ui/panels/UIRandomEventSP.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelManager.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

void UIRandomEventSP::OnCreate() {
    bindButton(this, "Panel_Luck/Button", [this] { GatherButtonClick(); });
}

void UIRandomEventSP::OnEnter() {
    AnimatedPanel::OnEnter();
    factoryMap().isInAwardRandomBuffPanel = true;
}

void UIRandomEventSP::InitRandomEventSP(const RandomContentText& _randomContentText, const Sprite* buffSprite) {
    randomEventSPText = _randomContentText;
    bind<Image>("Panel_Luck/BuffImage")->sprite(buffSprite);
    bind<Text>("Panel_Luck/ContentText")->text(localized(randomEventSPText.LebelText));
    bind<Text>("Panel_Luck/Button/com/Text")->text(localized("Gather"));
}

void UIRandomEventSP::GatherButtonClick() {
    playButtonSound();
    MapRoot& map = factoryMap();
    map.AddDefineBuff(randomEventSPText.StrID);
    map.isInAwardRandomBuffPanel = false;
    PanelManager::instance()->CloseCurrentPanelWithAnim();
    map.DispatchBuff();
}

} // namespace scrapline
