#pragma once

#include "engine/platform/Device.h"
#include "ui/panels/AnimatedPanel.h"

#include <vector>

namespace scrapline {

class Text;
class Toggle;

/// What the two settings panels share: a main page of four buttons, whose meaning is theirs, and the language page.
class SettingsPanel : public AnimatedPanel {
public:
    void OnCreate() override;
    void OnExit() override;

    /// Fills the panel and turns to the main page.
    virtual void Onshow();
    void ClosePlane();
    /// Switches to the language whose toggle is on, and leaves the language page.
    void OnlanguageToggleChange(bool ison);
    static void SettingLanguage(SystemLanguage language);
    void OpenLanguageWin() {}

    virtual void OnEvaluate() = 0;
    virtual void OnclickMusic() = 0;
    /// The language button.
    virtual void OpenGuideScore() = 0;
    virtual void ChangeOperation() = 0;

protected:
    static constexpr std::string_view openClip = "UISettingOpen";

    explicit SettingsPanel(std::string_view clipOnEnter) : AnimatedPanel(clipOnEnter, "UISettingClose") {}

    void showLanguagePage(bool shown);
    void showSound(bool on);
    /// Vibrates once if that turns it on.
    static void switchVibration();

    /// The icon that is mirrored for the left hand.
    Ref<SceneObject> fingerTransform;
    Ref<SceneObject> musicOn;

private:
    void showTexts();
    void leaveLanguagePage();

    /// The main page and the language page.
    Ref<SceneObject> normalPlane, lanuagePlane;
    Ref<SceneObject> musicOff;
    Ref<Text> _lebel, _evalTex, _soundTex, _langTex, _langPlaneTex;
    std::vector<Ref<Toggle>> LanuageToggles;
};

} // namespace scrapline
