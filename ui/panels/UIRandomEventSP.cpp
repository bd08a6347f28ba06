/*
 * Shows a special buff and starts it when the player presses the one button. InitRandomEventSP
 * must run after OnCreate, whose widgets it fills, and before the click, which reads the record it
 * copied. OnEnter raises a flag on the map that the click lowers again.
 */
#include "ui/panels/UIRandomEventSP.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelManager.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

void UIRandomEventSP::OnCreate() {
    Button* gatherButton = bindButton(this, "Panel_Luck/Button", [this] { GatherButtonClick(); });
    btnText = gatherButton->bind<Text>("com/Text");
    buffImage = bind<Image>("Panel_Luck/BuffImage");
    contentText = bind<Text>("Panel_Luck/ContentText");
}

void UIRandomEventSP::OnEnter() {
    AnimatedPanel::OnEnter();
    factoryMap().isInAwardRandomBuffPanel = true;
}

void UIRandomEventSP::InitRandomEventSP(const RandomContentText& _randomContentText, const Sprite* buffSprite) {
    randomEventSPText = _randomContentText;
    buffImage->sprite(buffSprite);
    contentText->text(localized(randomEventSPText.LebelText));
    btnText->text(localized("Gather"));
}

void UIRandomEventSP::GatherButtonClick() {
    playButtonSound();
    MapRoot& map = factoryMap();
    map.AddDefineBuff(randomEventSPText.StrID);
    map.isInAwardRandomBuffPanel = false;
    PanelManager::instance()->CloseCurrentPanelWithAnim();
    // Comes last, once the buff has been added and the map's flag is down.
    map.DispatchBuff();
}

} // namespace scrapline
