/*
 * Takes the running game through its screens as a player would, by taps, waits and opened panels,
 * and inspects what stands on top at each stop. `SetUp` starts a game in the locale of the test
 * parameter with progress already made. `tourMainScreen` then walks the tabs, menus and popups of
 * the main screen, and `tourPanels` opens the other panels one after another. Both end in
 * `inspect`, which checks texts and images. `visit` needs the main screen, "UIMainFactory", to be
 * on top again after each panel, so a step that opens something extra has to put it away.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "tests/ui/main/MainScreenTest.h"
#include "tools/playtest/Shortcuts.h"

#include <cstdlib>
#include <map>

namespace scrapline {
namespace {

// `locale` is what the game is started with; `code` is what it must then report as its current
// language. The code also begins the picture names and names the test instance.
struct Language {
    std::string code, locale;
};

// GoogleTest finds this by argument lookup, and `PrintToStringParamName` builds the instance names
// from it. A code must therefore be unique in the list and hold only letters, digits or
// underscores.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

/// Goes through every screen in one language. A text key or a sprite that code asks for in vain is in the log, which
/// fails the test. Pictures are left in the folder that SCRAPLINE_SHOTS names, if it is set.
class ScreenTour : public MainScreenTest, public testing::WithParamInterface<Language> {
protected:
    // In seconds: the pause between opening something and looking at it, so that opening clips are
    // not caught halfway.
    static constexpr double clipTime = 0.3;
    /// In canvas units: 12 pixels in the default window.
    static constexpr float smallestReadable = 24;

    /// Far enough to have long numbers, stars, capped parts and buffs, and still with locked vehicles.
    void SetUp() override {
        options.locale = GetParam().locale;
        startQuiet([] {
            ownVehicles(10);
            raisePart(0, 1000);
            factoryMap().UpgradeCarRangeLevel(120);
            for (const char* buff : {"8Multi", "CashX16"})
                factoryMap().AddDefineBuff(buff);
            Data::_currentMoney = Data::getBigInteger(888, 9);
            Data::_currentDiamond(88888);
            Data::TapCarCount = 888;
            Data::_achievementBuriedPoint._TapAndBreak = 888;
        });
        // Proves that the locale was turned into the expected language. A fatal failure in `SetUp`
        // keeps the test body from running, so a tour in the wrong language is not reported as a
        // good one.
        ASSERT_EQ(Data::CurrentLanguage, GetParam().code);
    }

    /// Checks the top panel as it stands, its hidden texts included.
    void inspect(const std::string& stop) {
        // Puts the name of the stop into each failure below, since the same widget may be looked
        // at in many stops.
        SCOPED_TRACE(stop);
        SceneObject* panel = game->find(game->panel());
        for (Text* text : panel->getInChildren<Text>(true)) {
            if (text->text().empty())
                continue;
            const std::string which = fmt::format("\"{}\" in {}", text->text(), text->object()->path());
            EXPECT_TRUE(text->fits()) << which;
            EXPECT_GE(text->arrangement().fontSize, smallestReadable) << which;
            EXPECT_EQ(text->missingGlyphs(), 0) << which;
        }
        // An image with no sprite fails only while it is enabled and has the default colour, which
        // is white. A tinted one without a sprite passes as a plain coloured area.
        for (const Image* image : panel->getInChildren<Image>())
            EXPECT_FALSE(image->enabled() && !image->sprite() && image->color() == Color{})
                << image->object()->path() << " is a white square";
        // The name joins language and stop, as in "EN-Vehicle0.png". Stops within one language
        // need different names, or they write to the same path.
        if (const char* shots = std::getenv("SCRAPLINE_SHOTS"))
            game->shot(fmt::format("{}/{}-{}.png", shots, GetParam().code, stop));
    }

    /// From its first row to its last, a view at a time.
    void scrollThrough(const std::string& stop, const std::string& list) {
        SceneObject* view = game->find(list);
        auto* scroll = view->get<ScrollView>();
        // Rounding up leaves no row unseen. With content 1000 high in a view of 400 there are 3
        // pages at positions 1, 0.5 and 0, so each step moves 300 and neighbouring pages overlap
        // by 100.
        const int pages = static_cast<int>(std::ceil(scroll->content()->rect().height / view->rect().height));
        for (int page = 0; page < pages; ++page) {
            // Position 1 is the top and 0 the bottom. The `max` keeps a list of a single page from
            // dividing zero by zero; it is then shown at its top.
            scroll->normalizedPosition({0, 1 - static_cast<float>(page) / static_cast<float>(std::max(pages - 1, 1))});
            game->frames(2);
            inspect(fmt::format("{}{}", stop, page));
        }
    }

    // `shown` proves that the tap had its effect. A miss is not fatal, so the panel is inspected
    // anyway and the tour goes on.
    void tapAndInspect(const std::string& stop, const std::string& target, const std::string& shown) {
        game->tap(target);
        game->wait(clipTime);
        EXPECT_TRUE(game->visible(shown)) << shown;
        inspect(stop);
    }

    /// Inspects the panel that has just been opened, and again after `turnPages`; then closes it.
    void visit(const std::string& stop, const std::function<void()>& turnPages = {}) {
        game->wait(clipTime);
        // If nothing opened, the code below would inspect and close the main screen instead. The
        // assertion leaves just this function, so the caller still goes on to its next panel.
        ASSERT_NE(game->panel(), "UIMainFactory") << stop;
        inspect(stop);
        if (turnPages)
            turnPages();
        // Closes one panel, so `turnPages` has to end with exactly one above the main screen.
        PanelManager::instance()->CloseCurrentPanel();
        game->frames(1);
        ASSERT_EQ(game->panel(), "UIMainFactory") << stop;
    }

    /// A row's free level shows in its buy button only once the money has just run out.
    void tourFreeOffer() {
        openTab("Upgrades");
        game->find(tabs + "Upgrades/Panel_Settings")->get<ScrollView>()->normalizedPosition({0, 1});
        const BigInt saved = Data::_currentMoney;
        // One more than the amount on the button: the tap below can still pay, and what is left is
        // far too little for a second purchase.
        Data::_currentMoney = Data::_PartsOptionData[2]._mlebelBtntext + 1;
        game->wait(1);
        game->tap(row("Upgrades", 2));
        game->wait(2.1);
        EXPECT_TRUE(game->visible(row("Upgrades", 2, "FreeUpgradesButton")));
        inspect("FreeOffer");
        // Later stops need the large amount again; "Payday", for one, is opened with the current
        // money.
        Data::_currentMoney = saved;
    }

    void tourMainScreen() {
        for (const char* special : {"Firepower", "RareMetals"}) {
            factoryMap().AddDefineBuff(special);
            factoryMap().DispatchBuff();
            game->frames(1);
            // Taps the icons first and inspects once after the fourth. Each info box is checked
            // right after its own tap.
            for (const char* buff : {"RandomEvent", "Buff", "RandomEventSP", "Star"}) {
                const std::string view = screen + "MultipleList/" + buff;
                game->tap(view + "/Image");
                EXPECT_TRUE(game->visible(view + "/BuffInf")) << view;
            }
            inspect(special);
        }
        // Pairs each tab with its number of data rows. `scrollThrough` ends at the bottom, so the
        // last row, index `rows - 1`, must then be in view; this catches a list that was built too
        // short or cannot scroll to its end.
        for (const auto& [tab, rows] : {std::pair("Vehicle", Data::_ballOptionData.size()),
                                        {"Upgrades", Data::_PartsOptionData.size()},
                                        {"Boost", Data::_BoostOptionData.size()},
                                        {"Shop", Data::_ShopOptionData.size()}}) {
            openTab(tab);
            scrollThrough(tab, tabs + tab + "/Panel_Settings");
            EXPECT_TRUE(game->visible(row(tab, static_cast<int>(rows) - 1))) << tab;
        }
        tourFreeOffer();
        game->tap(tabs + "CloseButton");
        tapAndInspect("SideMenu", screen + "ChainGrid/Chain", screen + "ChainGrid/Grid/TruckButton");
        game->wait(clipTime);
        game->tap(screen + "ChainMaskButton");

        // Raises the star popup through the event that announces it, so no vehicle has to be
        // upgraded for it. The tap at the end dismisses it, which leaves the main screen free for
        // the panels.
        const CEventObj star{.carAnimationSprite = Data::_currentBallDatas[0]._mspriteBig, .starAniamtionIndex = 1};
        CEventMonitor<CEventObj>::DisPatchEvent("ShowUpgradeAnimation", star);
        game->wait(1.8);
        EXPECT_TRUE(game->visible(screen + "UpgradePanel/DescriptionText"));
        inspect("StarPopup");
        game->tap(screen + "UpgradePanel");
    }

    // The order matters: the button for "MoreDiamonds" lies inside the daily `MissionPanel`, so
    // that page has to be the one showing when it is tapped.
    void tourBoard() {
        const std::string board = "UIAllMissionPanel/BackGroup/";
        tapAndInspect("LongTerm", board + "PanelButton/Button_2", board + "AchievementPanel");
        scrollThrough("LongTerm", board + "AchievementPanel/Scroll View");
        tapAndInspect("Daily", board + "PanelButton/Button_1", board + "MissionPanel");
        tapAndInspect("MoreDiamonds", board + "MissionPanel/ItemLayout/MissionItem_4/GetRewardButton",
                      "UIAllMissionPanel/MoreDiamondsPanel");
    }

    void tourTruck() {
        for (std::size_t load = 0; load < Data::_truckAwardData.truckItems.size(); ++load)
            factoryMap().BeginTransportTruckAward();
        // `visit` opened this panel before the transports began. Closing and reopening it shows
        // the panel as it opens with a delivery under way, and again leaves one panel for `visit`
        // to close.
        PanelManager::instance()->CloseCurrentPanel();
        game->open("UITruckPanel");
        game->wait(clipTime);
        inspect("TruckOnItsWay");
        // Shortens the running delivery so that the wait of 2.1 seconds outlasts it.
        Data::_AllBuffsList[BuffSlot::Truck].duration = 1;
        game->wait(2.1);
        inspect("TruckArrived");
    }

    // The first tap brings up `Button_Suggest`, which the second one needs as its target.
    void tourRating() {
        const std::string scores = "UIGuidedScore/Panel_Scores/";
        tapAndInspect("RatingAnswer", scores + "StarsList/stars (2)/starB", scores + "Star4lest/Button_Suggest");
        tapAndInspect("RatingMessage", scores + "Star4lest/Button_Suggest", "UIGuidedScore/Panel_Send/Text");
    }

    void tourPanels() {
        // Extra steps for panels with more than one page, looked up by name. A panel without an
        // entry is inspected once, as it opens.
        const std::map<std::string_view, std::function<void()>> pages{
            {"EUAgreement",
             [this] { tapAndInspect("AskAgain", "EUAgreement/Background_0/CloseButton", "EUAgreement/Background_1"); }},
            {"UIAchievements", [this] { scrollThrough("Achievements", "UIAchievements/Scroll View"); }},
            {"UIAllMissionPanel", [this] { tourBoard(); }},
            {"UIGuidedScore", [this] { tourRating(); }},
            {"UILevelUpgrade",
             [this] {
                 tapAndInspect("TuneUpResult", "UILevelUpgrade/Panel_Select/DiamondButton",
                               "UILevelUpgrade/StrongerLevelUp");
             }},
            {"UITruckPanel", [this] { tourTruck(); }},
            {"UI_SettingPlane",
             [this] {
                 tapAndInspect("Languages", "UI_SettingPlane/Panel_Setting/Button_Language",
                               "UI_SettingPlane/Panel_Language");
             }},
        };
        for (const std::string_view name : Playtest::panelNames()) {
            game->open(name);
            const auto more = pages.find(name);
            visit(std::string(name), more != pages.end() ? more->second : nullptr);
        }
        for (const RandomContentText& event : Data::_randomContentText) {
            gameController().OpenUILuck(event);
            visit(event.StrID);
        }
        int number = 0;
        for (const RandomContentText& event : Data::_randomContentTextSP) {
            // The number is raised before use, so the first offer gets "Buff01".
            gameController().OpenUIRandomEventSP(
                event, Sprites::find(fmt::format("TexturesOnLoad/UIMianTexture/Buff0{}", ++number)));
            // The prefix keeps an offer's stop apart from an event that has the same `StrID`.
            visit("Offer" + event.StrID);
        }
        gameController().OpenUIGather(Data::_currentMoney);
        visit("Payday");
    }
};

TEST_P(ScreenTour, EveryTextIsReadableInItsPlaceAndEveryPictureIsThere) {
    tourMainScreen();
    tourPanels();
}

// Each language is a test of its own with a freshly started game, so a failure in one does not
// stop the others.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenTour,
                         testing::Values(Language{"EN", "en_US"}, Language{"CN", "zh_CN"}, Language{"FR", "fr_FR"},
                                         Language{"JP", "ja_JP"}, Language{"DE", "de_DE"}, Language{"KR", "ko_KR"},
                                         Language{"NED", "nl_NL"}, Language{"AR", "ar_SA"}, Language{"RU", "ru_RU"}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace scrapline
