/*
 * Runs the settings panel with its main page and its language page, of which showLanguagePage
 * shows one at a time. OnCreate binds the widgets and gathers the language toggles, and the other
 * methods rely on those references. Onshow brings the hand, the texts and the toggles in line with
 * the stored preferences. Turning a toggle on loads its language, rewrites the texts, tells the
 * rest of the interface and leaves the language page.
 */
#include "ui/panels/SettingsPanel.h"

#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/PanelManager.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/panels/LocalizedText.h"
#include "ui/panels/ScreenKit.h"

#include <array>

namespace scrapline {
namespace {

// Ties the code kept under "mLanguage" to the value that the language loader takes.
struct LanguageChoice {
    std::string_view code;
    SystemLanguage language;
};

/// In the order of the toggles.
constexpr std::array<LanguageChoice, 9> languageChoices{{
    {"EN", SystemLanguage::English},
    {"CN", SystemLanguage::ChineseTraditional},
    {"FR", SystemLanguage::French},
    {"JP", SystemLanguage::Japanese},
    {"DE", SystemLanguage::German},
    {"KR", SystemLanguage::Korean},
    {"NED", SystemLanguage::Dutch},
    {"AR", SystemLanguage::Arabic},
    {"RU", SystemLanguage::Russian},
}};

} // namespace

void SettingsPanel::OnCreate() {
    bindButton(this, "Panel_Setting/Button_Close", [this] { ClosePlane(); });
    bindButton(this, "Panel_Setting/Button_Evaluate", [this] { OnEvaluate(); });
    bindButton(this, "Panel_Setting/Button_Language", [this] { OpenGuideScore(); });
    bindButton(this, "Panel_Setting/Button_Sound", [this] { OnclickMusic(); });
    bindButton(this, "Panel_Setting/Button_Operator", [this] { ChangeOperation(); });
    bindButton(this, "Panel_Language/Button_Close", [this] {
        playButtonSound();
        leaveLanguagePage();
    });
    // The two pages are bound before the widgets below, which are looked up from them.
    normalPlane = bind("Panel_Setting");
    lanuagePlane = bind("Panel_Language");
    musicOn = normalPlane->bind("Button_Sound/Icon");
    musicOff = normalPlane->bind("Button_Sound/Icon_1");
    _lebel = normalPlane->bind<Text>("Title");
    _evalTex = normalPlane->bind<Text>("Button_Evaluate/Text");
    _soundTex = normalPlane->bind<Text>("Button_Sound/Text");
    _langTex = normalPlane->bind<Text>("Button_Language/Text");
    _langPlaneTex = lanuagePlane->bind<Text>("Title");
    for (Toggle* toggle : bind("Panel_Language/SelectArea")->getInChildren<Toggle>()) {
        // A toggle is matched to its language by index alone. Stopping at the table's size keeps
        // every index into languageChoices in range, and further toggles get no listener.
        if (LanuageToggles.size() == languageChoices.size())
            break;
        toggle->onValueChanged.add(this, [this](bool on) { OnlanguageToggleChange(on); });
        LanuageToggles.emplace_back(toggle);
    }
}

void SettingsPanel::OnExit() {
    playButtonSound();
    AnimatedPanel::OnExit();
}

void SettingsPanel::Onshow() {
    fingerTransform->localScale({isLeftHanded() ? -1 : 1, 1, 1});
    showTexts();
    // Has to come before a toggle is turned on below: the toggle's listener ends in
    // leaveLanguagePage, which plays the closing clip if the language page is still active.
    showLanguagePage(false);
    const std::string code = Prefs::getString("mLanguage");
    // A stored code that is not in the table matches nothing and leaves the toggles as they are.
    for (std::size_t index = 0; index < LanuageToggles.size(); ++index)
        if (languageChoices[index].code == code)
            LanuageToggles[index]->isOn(true);
}

void SettingsPanel::ClosePlane() {
    playButtonSound();
    PanelManager::instance()->CloseCurrentPanelWithAnim();
}

void SettingsPanel::OnlanguageToggleChange(bool ison) {
    // A toggle that goes off reports here too, and must not load a language.
    if (!ison)
        return;
    // The listener is not told which toggle changed, so the first one that is on decides.
    for (std::size_t index = 0; index < LanuageToggles.size(); ++index) {
        if (!LanuageToggles[index]->isOn())
            continue;
        // The new language is loaded before showTexts looks its keys up; the other way round the
        // panel would show the old texts again.
        SettingLanguage(languageChoices[index].language);
        showTexts();
        announce("UIMainLanguageSetting");
        leaveLanguagePage();
        return;
    }
}

void SettingsPanel::SettingLanguage(SystemLanguage language) {
    DBManager* loader = SDKSupervisorDemo::_ins->_dBManager;
    // LoadlanguageInfor takes no argument, so the choice has to be made before it.
    loader->ChooseLanguageFirst(language);
    loader->LoadlanguageInfor();
}

void SettingsPanel::showLanguagePage(bool shown) {
    normalPlane->active(!shown);
    lanuagePlane->active(shown);
}

void SettingsPanel::showSound(bool on) {
    musicOn->active(on);
    musicOff->active(!on);
}

void SettingsPanel::switchVibration() {
    GameDataUtils::ShockActive = !GameDataUtils::ShockActive;
    SDKSupervisorDemo::_ins->Shark();
}

void SettingsPanel::showTexts() {
    _lebel->text(localized("Setting"));
    _evalTex->text(localized("EVALUATE"));
    _soundTex->text(localized("SOUND"));
    _langTex->text(localized("LANGUAGE"));
    _langPlaneTex->text(localized("LANGUAGE"));
    // These captions refresh themselves only when enabled, and the panel stays open while the
    // language changes.
    LocalizedText::refreshBelow(object());
}

// Starts the clip and does not swap the pages itself.
void SettingsPanel::leaveLanguagePage() {
    // Opening the panel turns the stored language's toggle on, which comes here from the main page.
    if (lanuagePlane->active())
        animtions()->play("UILanguageClose");
}

} // namespace scrapline
