/*
 * Operates both settings panels, the consent panel and the rating prompt by taps, and compares
 * what they show with the state behind them in Audio, Prefs and Data. The fixture opens the first
 * settings panel through its button on the main screen and other panels directly by name. Several
 * tests end on the main screen, to show that a panel has closed completely.
 */
#include "data/GameDataUtils.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Prefs.h"
#include "tests/ui/panels/PanelTest.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UIGuidedScore.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {
namespace {

// Each code serves both as the name of a button on the language page and as the value expected in
// Prefs.
constexpr const char* languageCodes[] = {"CN", "FR", "JP", "DE", "KR", "NED", "AR", "RU", "EN"};

class SettingsPanels : public PanelTest {
protected:
    const std::string mainPage = "UI_SettingPlane/Panel_Setting/", languagePage = "UI_SettingPlane/Panel_Language/";

    void openSettings() {
        tapAndSettle("UIMainFactory/UITop/UILevelUp/Button_Setting");
        ASSERT_EQ(game->panel(), "UI_SettingPlane");
    }
    void open(std::string_view panel) {
        game->open(panel);
        game->wait(0.4);
    }
    // Needs the main page in front. It can be called again straight away, because a choice leads
    // back to that page.
    void chooseLanguage(const std::string& code) {
        tapAndSettle(mainPage + "Button_Language");
        tapAndSettle(languagePage + "SelectArea/" + code);
    }
};

TEST_F(SettingsPanels, SoundAndVibrationShowTheirRealStateAfterARestart) {
    startStored();
    openSettings();
    // Drops what the start has sent, so that only the presses below are counted.
    game->android().takeSent();
    // Three presses switch vibration off, on and off again. Only switching it on vibrates, hence
    // the count of 1, and the state to be restored is off.
    for (int press = 0; press < 3; ++press)
        game->tap(mainPage + "Button_Operator");
    EXPECT_EQ(std::ranges::count(game->android().takeSent(), "vibrator", &DesktopAndroid::Sent::first), 1);
    game->tap(mainPage + "Button_Sound");
    EXPECT_EQ(Audio::globalVolume(), 0);

    restart();
    openSettings();
    EXPECT_TRUE(game->visible(mainPage + "Button_Operator/Close"));
    EXPECT_TRUE(game->visible(mainPage + "Button_Sound/Icon_1"));
    EXPECT_FALSE(game->visible(mainPage + "Button_Sound/Icon"));
    // A single press must bring the volume back. If the restart had lost the muted state, this
    // press would mute instead.
    game->tap(mainPage + "Button_Sound");
    EXPECT_EQ(Audio::globalVolume(), 1);
}

TEST_F(SettingsPanels, ChoosingALanguageReturnsToAMainPageInThatLanguage) {
    startStored();
    openSettings();
    for (const std::string code : languageCodes) {
        chooseLanguage(code);
        EXPECT_EQ(Prefs::getString("mLanguage"), code);
        EXPECT_TRUE(game->visible(mainPage + "Title"));
        // `localized` is evaluated after the choice, so it gives the text in the new language. The
        // shop's title below shows that the main screen behind the panel has changed too.
        EXPECT_EQ(game->text(mainPage + "Title"), localized("Setting"));
        EXPECT_EQ(game->text(mainPage + "Button_Operator/Text"), localized("VIBRATION"));
        EXPECT_EQ(game->text("UIMainFactory/UIRL/CommodityPanelGroup/PropertyPanel/Shop/Button_Settings/Text_Title"),
                  localized("Shop"));
    }
}

TEST_F(SettingsPanels, TheLanguagePageCanBeLeftWithoutAChange) {
    // Must come before the start, when the language is taken from the locale.
    options.locale = "fr_FR";
    startStored();
    openSettings();
    // Choosing the language already in use has to act like closing the page: it returns without a
    // change.
    for (const char* wayOut : {"Button_Close", "SelectArea/FR"}) {
        tapAndSettle(mainPage + "Button_Language");
        EXPECT_TRUE(game->visible(languagePage + "SelectArea/FR/Chosen"));
        tapAndSettle(languagePage + wayOut);
        EXPECT_FALSE(game->visible(languagePage + "Title"));
        EXPECT_EQ(Data::CurrentLanguage, "FR");
    }
    tapAndSettle(mainPage + "Button_Close");
    EXPECT_EQ(game->panel(), "UIMainFactory");
}

TEST_F(SettingsPanels, ThePrivacyButtonLeadsThroughTheConsentPanelAndBack) {
    startStored();
    openSettings();
    tapAndSettle(mainPage + "Button_Evaluate");
    ASSERT_EQ(game->panel(), "EUAgreement");
    // Closing the first page of the consent panel leads to the second, and agreeing there returns
    // to the settings.
    tapAndSettle("EUAgreement/Background_0/CloseButton");
    tapAndSettle("EUAgreement/Background_1/AgreeBut");
    ASSERT_EQ(game->panel(), "UI_SettingPlane");
    tapAndSettle(mainPage + "Button_Close");
    EXPECT_EQ(game->panel(), "UIMainFactory");
}

TEST_F(SettingsPanels, TheTwinSwitchesVolumesVibrationAndHand) {
    const std::string page = "UI_SettingPlane_IOS/Panel_Setting/";
    startStored();
    open("UI_SettingPlane_IOS");
    game->tap(page + "Button_Music");
    EXPECT_EQ(Audio::musicVolume(), 0);
    EXPECT_EQ(Audio::soundVolume(), 1);
    EXPECT_TRUE(game->visible(page + "Button_Music/Muted"));
    game->tap(page + "Button_Sound");
    EXPECT_EQ(Audio::soundVolume(), 0);
    // Music is expected back as well after this press, although its own button was pressed only
    // once.
    game->tap(page + "Button_Sound");
    EXPECT_EQ(Audio::musicVolume(), 1);
    EXPECT_FALSE(game->visible(page + "Button_Music/Muted"));

    game->tap(page + "Button_Evaluate");
    EXPECT_FALSE(Data::ShockActive);
    game->tap(page + "Button_Operator");
    EXPECT_TRUE(isLeftHanded());
    tapAndSettle(page + "Button_Language");
    // The press on the language button must not lead away from this page, whose close button still
    // has to work.
    tapAndSettle(page + "Button_Close");
    EXPECT_EQ(game->panel(), "UIMainFactory");
}

TEST_F(SettingsPanels, TheRatingPromptRemembersAnswersAndCountsDismissals) {
    const std::string scores = "UIGuidedScore/Panel_Scores/";
    // The objects count from 0, so `star(4)` leads to "stars (3)".
    const auto star = [&](int number) { return fmt::format("{}StarsList/stars ({})/", scores, number - 1); };
    // `askedFor` is handed to OnShow, and the last two fields are the state expected afterwards. A
    // dismissal counts only if the prompt came up unasked, and sending an answer counts as none.
    const struct {
        bool askedFor;
        std::vector<std::string> taps;
        bool answered;
        int dismissals;
    } runs[] = {
        {true, {"UIGuidedScore/Button_Close"}, false, 0},
        {false, {"UIGuidedScore/Button_Close"}, false, 1},
        {false, {star(2) + "starB", scores + "Star4lest/Button_nexttime"}, false, 1},
        {false,
         {star(4) + "starB", scores + "Star4lest/Button_Suggest", "UIGuidedScore/Panel_Send/Button_Send"},
         true,
         0},
        // Five stars are final, so the press on the first changes nothing.
        {false,
         {star(3) + "starB", star(5) + "starB", star(1) + "starB", scores + "Star4More/Button_Suggest"},
         true,
         0},
    };
    startStored();
    for (const auto& run : runs) {
        SCOPED_TRACE(run.taps.back());
        // All runs share one game, so the results of the previous one are cleared first.
        Data::isHasGuidedScore = false;
        Data::isGuidedScoreClose = 0;
        open("UIGuidedScore");
        // Called again with the flag of this run, which opening by name does not pass.
        game->find("UIGuidedScore")->get<UIGuidedScore>()->OnShow(run.askedFor);
        EXPECT_FALSE(game->visible(star(1) + "starF"));
        for (const std::string& target : run.taps) {
            EXPECT_TRUE(game->visible(target)) << target;
            tapAndSettle(target);
        }
        EXPECT_EQ(game->panel(), "UIMainFactory");
        EXPECT_EQ(Data::isHasGuidedScore, run.answered);
        EXPECT_EQ(Data::isGuidedScoreClose, run.dismissals);
        // The mark outlasts the panel for a moment and is gone after another 0.2 seconds.
        EXPECT_TRUE(Data::isShowGuidedScore);
        game->wait(0.2);
        EXPECT_FALSE(Data::isShowGuidedScore);
    }
}

} // namespace
} // namespace scrapline
