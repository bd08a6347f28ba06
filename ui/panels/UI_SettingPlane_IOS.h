#pragma once

#include "ui/panels/SettingsPanel.h"

namespace scrapline {

/// The settings for a platform that has no consent dialog and chooses the language itself: sound, music, vibration and
/// the hand side. Stored: "BGMOn", "BGMOff", the music icons. The template wires a button to "ChangeBGM".
class UI_SettingPlane_IOS : public SettingsPanel {
public:
    UI_SettingPlane_IOS() : SettingsPanel(openClip) {}
    void describe(Description& description) override;
    void OnCreate() override;

    void Onshow() override;
    /// Switches vibration.
    void OnEvaluate() override;
    /// Switches all three volumes.
    void OnclickMusic() override;
    /// Hands over to the platform.
    void OpenGuideScore() override;
    /// Switches the hand side.
    void ChangeOperation() override;
    void ChangeBGM();

private:
    void showVolumes();

    Ref<SceneObject> BGMOn, BGMOff;
};

} // namespace scrapline
