/*
 * Adapts the shared settings panel to separate sound and music switches, vibration and the hand
 * side. After a change of volume, showVolumes reads the levels back from Audio, so the icons show
 * what is really set rather than what was asked for.
 */
#include "ui/panels/UI_SettingPlane_IOS.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Description.h"
#include "framework/MSoundManager.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

void UI_SettingPlane_IOS::describe(Description& description) {
    SettingsPanel::describe(description);
    description.field("BGMOn", BGMOn);
    description.field("BGMOff", BGMOff);
    description.method("ChangeBGM", [this] { ChangeBGM(); });
}

void UI_SettingPlane_IOS::OnCreate() {
    SettingsPanel::OnCreate();
    fingerTransform = bind("Panel_Setting/Button_Operator/Icon");
}

void UI_SettingPlane_IOS::Onshow() {
    SettingsPanel::Onshow();
    showVolumes();
}

void UI_SettingPlane_IOS::OnEvaluate() {
    playButtonSound();
    switchVibration();
}

void UI_SettingPlane_IOS::OnclickMusic() {
    playButtonSound();
    if (musicOn->active())
        MSoundManager::StopAllSound();
    else
        MSoundManager::OpenAllSound();
    showVolumes();
}

void UI_SettingPlane_IOS::OpenGuideScore() {
    playButtonSound();
    SDKSupervisorDemo::SharedApplication();
}

void UI_SettingPlane_IOS::ChangeOperation() {
    playButtonSound();
    // Mirrors the icon by flipping the sign of its x scale: 1 becomes -1, and the next click makes
    // it 1 again.
    fingerTransform->localScale({-fingerTransform->localScale().x, 1, 1});
    announce("ChangeHandOperation");
}

void UI_SettingPlane_IOS::ChangeBGM() {
    playButtonSound();
    MSoundManager::GlobalMusicVolumeChanged(Audio::musicVolume() > 0 ? 0 : 1);
    showVolumes();
}

void UI_SettingPlane_IOS::showVolumes() {
    // Sound counts as on only if both volumes are above zero: a global volume of 1 with a sound
    // volume of 0 shows as off.
    showSound(Audio::globalVolume() > 0 && Audio::soundVolume() > 0);
    // The music icons are stored references and may be unset; they are updated only as a pair.
    if (BGMOn && BGMOff) {
        BGMOn->active(Audio::musicVolume() > 0);
        BGMOff->active(!BGMOn->active());
    }
}

} // namespace scrapline
