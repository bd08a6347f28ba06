/*
 * Adds sound, vibration, language and consent handling to the shared settings panel. Each switch
 * changes the setting first and then redraws its icon, so that the display follows the new state;
 * Onshow reads the volume again at each opening.
 */
#include "ui/panels/UI_SettingPlane.h"

#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "framework/MSoundManager.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

void UI_SettingPlane::OnCreate() {
    SettingsPanel::OnCreate();
    fingerTransform = bind("Panel_Setting/Button_Language/Icon");
    SharkIcon = bind("Panel_Setting/Button_Operator/Close");
    SharkIcon->active(!GameDataUtils::ShockActive);
}

void UI_SettingPlane::Onshow() {
    animtions()->play(openClip);
    SettingsPanel::Onshow();
    showSound(Audio::globalVolume() > 0);
}

void UI_SettingPlane::OnEvaluate() {
    playButtonSound();
    SDKSupervisorDemo::_ins->Privacy();
}

void UI_SettingPlane::OnclickMusic() {
    playButtonSound();
    // The icon on screen is the state that gets switched: if it is showing, the volume goes to 0,
    // otherwise to 1.
    const bool on = !musicOn->active();
    MSoundManager::GlobalVolumeChanged(on ? 1 : 0);
    showSound(on);
}

void UI_SettingPlane::OpenGuideScore() {
    // Cutting the opening short would leave the whole panel half grown.
    if (AnimationState* opening = animtions()->state(openClip); opening && opening->enabled) {
        // Jumps to the clip's last moment and applies that pose at once, before the language clip
        // takes over.
        opening->time = opening->clip.length();
        animtions()->sample();
    }
    showLanguagePage(true);
    animtions()->play("UILanguageOpen");
}

void UI_SettingPlane::ChangeOperation() {
    playButtonSound();
    switchVibration();
    SharkIcon->active(!GameDataUtils::ShockActive);
}

} // namespace scrapline
