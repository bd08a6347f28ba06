#pragma once

#include "ui/panels/SettingsPanel.h"

namespace scrapline {

/// The settings: sound, vibration, language and the consent dialog.
class UI_SettingPlane : public SettingsPanel {
public:
    UI_SettingPlane() : SettingsPanel({}) {}
    void OnCreate() override;

    void Onshow() override;
    /// Asks the platform for its consent dialog.
    void OnEvaluate() override;
    void OnclickMusic() override;
    void OpenGuideScore() override;
    /// Switches vibration.
    void ChangeOperation() override;

private:
    /// Shown while vibration is off.
    Ref<SceneObject> SharkIcon;
};

} // namespace scrapline
