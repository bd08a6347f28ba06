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

constexpr std::pair<std::string_view, std::string_view> captionKeys[] = {
    {"Panel_Setting/Title", "Setting"},           {"Panel_Setting/Button_Evaluate/Text", "EVALUATE"},
    {"Panel_Setting/Button_Sound/Text", "SOUND"}, {"Panel_Setting/Button_Language/Text", "LANGUAGE"},
    {"Panel_Language/Title", "LANGUAGE"},
};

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
    musicOn = bind("Panel_Setting/Button_Sound/Icon");
    for (Toggle* toggle : bind("Panel_Language/SelectArea")->getInChildren<Toggle>()) {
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
    showLanguagePage(false);
    const std::string code = Prefs::getString("mLanguage");
    for (std::size_t index = 0; index < LanuageToggles.size(); ++index)
        if (languageChoices[index].code == code)
            LanuageToggles[index]->isOn(true);
}

void SettingsPanel::ClosePlane() {
    playButtonSound();
    PanelManager::instance()->CloseCurrentPanelWithAnim();
}

void SettingsPanel::OnlanguageToggleChange(bool ison) {
    if (!ison)
        return;
    for (std::size_t index = 0; index < LanuageToggles.size(); ++index) {
        if (!LanuageToggles[index]->isOn())
            continue;
        SettingLanguage(languageChoices[index].language);
        showTexts();
        announce("UIMainLanguageSetting");
        leaveLanguagePage();
        return;
    }
}

void SettingsPanel::SettingLanguage(SystemLanguage language) {
    DBManager* loader = SDKSupervisorDemo::_ins->_dBManager;
    loader->ChooseLanguageFirst(language);
    loader->LoadlanguageInfor();
}

void SettingsPanel::showLanguagePage(bool shown) {
    bind("Panel_Setting")->active(!shown);
    bind("Panel_Language")->active(shown);
}

void SettingsPanel::showSound(bool on) {
    musicOn->active(on);
    bind("Panel_Setting/Button_Sound/Icon_1")->active(!on);
}

void SettingsPanel::switchVibration() {
    GameDataUtils::ShockActive = !GameDataUtils::ShockActive;
    SDKSupervisorDemo::_ins->Shark();
}

void SettingsPanel::showTexts() {
    for (const auto& [path, key] : captionKeys)
        bind<Text>(path)->text(localized(key));
    LocalizedText::refreshBelow(object());
}

void SettingsPanel::leaveLanguagePage() {
    // Opening the panel turns the stored language's toggle on, which comes here from the main page.
    if (bind("Panel_Language")->active())
        clips()->play("UILanguageClose");
}

} // namespace scrapline
