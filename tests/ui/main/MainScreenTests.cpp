/*
 * Plays the main screen of a running game and checks what can be seen and pressed on it: the menu,
 * the tabs, video offers, buffs, bubbles, and the layout on different devices. Most tests start
 * with `startQuiet`, write values straight into the static game data or announce an event, press
 * widgets by their path, and let game time pass before they look. The waits are part of what is
 * checked: many of them end just before or just after a moment at which something must change.
 * `ScreenLayout` runs its tests once for each of the layouts listed at the end.
 */
#include "engine/animation/Animation.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/ui/main/MainScreenTest.h"
#include "tools/playtest/Shortcuts.h"
#include "ui/panels/CircleGuidanceController.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>

namespace scrapline {
namespace {

using MainScreen = MainScreenTest;

const std::string menu = "UIMainFactory/ChainGrid/", bubble = "UIMainFactory/RandomEventSP",
                  buffs = "UIMainFactory/MultipleList/";

TEST_F(MainScreen, TabletsSeeTheHallCloserAndANewPlayersFirstBannerIsReportedOnce) {
    // Offers a banner twice, so that a report made once can be told from one made for each banner.
    // Every offer must be answered, reported or not, and the messages sent before it are taken
    // away first so that an older answer cannot pass for the new one.
    const auto offerBanners = [this] {
        for (int offer = 0; offer < 2; ++offer) {
            game->android().takeSent();
            game->bridge(R"({"function": "receivedAdMsg", "msgType": 0, "adType": 0, "hasAd": 1})");
            game->wait(2.1);
            EXPECT_THAT(game->android().takeSent(),
                        testing::Contains(testing::Pair("cc", R"({"adType":0,"adPlace":1})")));
        }
        const auto notes = log.takeNotes();
        return std::ranges::count_if(notes, [](const std::string& note) {
            return note.starts_with("analytics: event Ads_Banner_Appear_1stLv");
        });
    };
    // One pixel of height decides: 2048 / 1536 is exactly 4:3 and gives the size 3.9, while 2047
    // falls just short of it.
    options.width = 1536;
    options.height = 2047;
    start();
    EXPECT_NE(Camera::main()->orthographicSize(), 3.9f);
    EXPECT_EQ(offerBanners(), 1);

    options.height = 2048;
    restart();
    EXPECT_EQ(Camera::main()->orthographicSize(), 3.9f);
    EXPECT_EQ(offerBanners(), 0) << "the player is no longer new";
}

TEST_F(MainScreen, TheSpotlightClosesInOnItsTargetAndLetsOnlyItsPressesThrough) {
    startQuiet();
    const Template* target = Template::define("Target", R"({"size": [200, 100], "Image": {}, "Button": {}})");
    std::map<std::string, int> pressed;
    const auto place = [&](const char* name, Vec2 position) {
        SceneObject* widget = target->instantiate(game->find("UIMainFactory"));
        widget->name(name);
        widget->anchoredPosition(position);
        // `name` is captured by value because it is a parameter of `place`, which has returned
        // long before a press comes; `pressed` outlives the widgets' use and is shared.
        widget->get<Button>()->onClick.add(widget, [&pressed, name] { ++pressed[name]; });
        return widget;
    };
    SceneObject* first = place("First", {-200, 300});
    SceneObject* second = place("Second", {250, -400});
    const auto canvasCorners = first->getInParents<Canvas>()->object()->localCorners();

    int steps = 0;
    for (SceneObject* widget : {first, second}) {
        CircleGuidanceController* spotlight = gameController().OpenGuidanceUICtrl(widget->get<Image>());
        spotlight->hasClick = [&steps] { ++steps; };
        const Material& hole = *spotlight->object()->get<Image>()->material();
        const Vec2 center = widget->anchoredPosition();
        // A hole around the widget covers the whole screen only if its radius reaches the canvas
        // corner farthest from the widget.
        float farthest = 0;
        for (Vec2 corner : canvasCorners)
            farthest = std::max(farthest, distance(corner, center));
        EXPECT_GE(hole.getFloat("_Slider"), farthest) << "it opens over the whole screen";
        game->wait(2);
        // Half of the widget's 200 by 100 is 100 and 50, so its corners lie hypot(100, 50) = 111.8
        // from the center.
        EXPECT_NEAR(hole.getFloat("_Slider"), std::hypot(100.0f, 50.0f), 0.1f) << "it closes in on the corners";
        EXPECT_LT(distance(Vec2(hole.getVector("_Center")), center), 0.01f);
        EXPECT_EQ(Vec2(factoryMap().guidanceFigerAnim->object()->position()), Vec2(widget->position()));
    }

    // The loop left the hole over Second, so First is now as covered as the middle of the screen.
    game->tap("UIMainFactory/First");
    game->tap(fmt::format("{},{}", options.width / 2, options.height / 2));
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(steps, 0) << "presses outside the hole stop at the mask";
    game->tap("UIMainFactory/Second");
    EXPECT_EQ(pressed, (std::map<std::string, int>{{"Second", 1}}));
    // One press does both: it reaches the button under the hole and calls `hasClick` once.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(game->panel(), "UIGuidanceMask") << "its step decides when it closes";
}

TEST_F(MainScreen, TheSideMenuAlwaysComesToRestOpenOrClosed) {
    startQuiet();
    const Vec2 closed = placeOf(menu + "Chain");
    game->tap(menu + "Chain");
    game->wait(0.5);
    const Vec2 open = placeOf(menu + "Chain");
    // Makes sure that the menu really moved; otherwise the comparisons with `open` and `closed`
    // below would prove nothing.
    ASSERT_GT(open.x, closed.x + 100);

    // A press in the middle of a slide; the toggle is too quick for the pointer at the start of one.
    game->tap(menu + "Chain");
    game->frames(4);
    game->tap(menu + "Chain");
    game->wait(0.5);
    // The second press turns the closing slide round, and the menu must end exactly where it was
    // when open, not somewhere between.
    EXPECT_EQ(placeOf(menu + "Chain"), open);

    game->tap(tabButton("Boost"));
    game->wait(0.6);
    EXPECT_EQ(placeOf(menu + "Chain"), closed);
    EXPECT_TRUE(game->visible(row("Boost", 0)));
}

TEST_F(MainScreen, ATabAlwaysOpensOnItsFirstRowAlsoWhileThePanelSlidesOut) {
    // Enough money for the first row's button to work in the last step.
    startQuiet([] { Data::_currentMoney = BigInt::pow(10, 12); });
    openTab("Upgrades");
    const Vec2 firstRow = placeOf(row("Upgrades", 0));
    scrollTo("Upgrades", 6);
    game->tap(tabs + "CloseButton");
    // Three frames are too few for the panel to finish its slide, so the tab is opened again while
    // it is still moving.
    game->frames(3);
    openTab("Upgrades");
    EXPECT_EQ(placeOf(row("Upgrades", 0)), firstRow);
    EXPECT_TRUE(game->visible(row("Upgrades", 0)));
    // The purchase shows that the row on top is the first one in the data too, and not just in the
    // same place.
    game->tap(row("Upgrades", 0));
    EXPECT_EQ(Data::_PartsOptionData[0]._mPromotionLevel, 1);
}

TEST_F(MainScreen, AWaitingMissionLightsTheMarkAndChoosesTheBoardsTab) {
    startQuiet();
    // The wait gives the screen time to notice the changed counts before the mark and the chosen
    // tab are read together.
    const auto markAndTab = [this] {
        game->wait(2.1);
        return std::pair(game->find(menu + "Grid/MissionButton/Image/Tips")->active(), gameController().MissionIndex);
    };
    EXPECT_EQ(markAndTab(), std::pair(false, 1));
    Data::_totalStarCount(36);
    EXPECT_EQ(markAndTab(), std::pair(true, 2));
    Data::TapCarCount = 1000;
    // Nothing has collected the mission of the stars, so both tabs now have one waiting, and the
    // first tab wins.
    EXPECT_EQ(markAndTab(), std::pair(true, 1));
}

TEST_F(MainScreen, TheTruckButtonFollowsTheTrip) {
    startQuiet();
    const std::string window = menu + "Grid/TruckButton/Window/";
    const auto picture = [&] { return game->find(window + "status0")->get<Image>()->sprite()->name; };
    EXPECT_EQ(game->text(window + "Text"), "<color=#FEB102>Truck</color>");
    for (int load = 0; load < 3; ++load)
        factoryMap().BeginTransportTruckAward();
    Data::_AllBuffsList[BuffSlot::Truck].duration = 7200;
    game->wait(1.1);
    EXPECT_EQ(picture(), "GreenCar_3");
    EXPECT_EQ(game->text(window + "Text"), "<color=#06F338>" + factoryMap().truckDuration + "</color>");
    // With 7200 seconds left, 0.75 fits a trip of 28800 seconds, three quarters of it done. The
    // second that passed above is far below the tolerance.
    EXPECT_NEAR(game->find(window + "statusBG")->get<Image>()->fillAmount(), 0.75, 0.001);
    // Away for as long as the trip had left, which brings it to its end.
    game->away(7200);
    game->wait(1.1);
    EXPECT_EQ(picture(), "GreenCar_5");
    EXPECT_EQ(game->text(window + "Text"), "<color=#06F338>Arrived</color>");
}

TEST_F(MainScreen, TheSpeedButtonTellsATapFromAHold) {
    startQuiet();
    // Four frames are a tap and count once; the 0.3 seconds below are a hold, which sets
    // `_isPress` until the release.
    holdFor(speedButton, 4);
    EXPECT_EQ(Data::TapSpeedUpCount, 1);
    game->press(speedButton);
    game->wait(0.3);
    EXPECT_TRUE(factoryMap()._isPress);
    game->release();
    EXPECT_FALSE(factoryMap()._isPress);
    // Letting go of a hold must not count as a tap as well.
    EXPECT_EQ(Data::TapSpeedUpCount, 1);
}

TEST_F(MainScreen, SwitchingHandsMirrorsTheScreenAndTheBeltAndIsKept) {
    startQuiet();
    const Vec2 right = placeOf(speedButton), mission = placeOf(menu + "Grid/MissionButton");
    announce("ChangeHandOperation");
    // The first round sees the switch take effect at once, the second sees it again after the
    // restart, from what was stored.
    for (int run = 0; run < 2; ++run) {
        // Mirrored about the middle of the screen, to within a pixel: at a width of 540, x = 500
        // becomes 40. The mission button keeps its place.
        EXPECT_NEAR(placeOf(speedButton).x, options.width - right.x, 1);
        EXPECT_EQ(placeOf(menu + "Grid/MissionButton"), mission);
        EXPECT_EQ(factoryMap().GarbgeDir(), 1);
        restart();
    }
}

TEST_F(MainScreen, SlowExperienceBringsALevelForAVideoAndThenARest) {
    // So much experience is needed that the level cannot be reached by itself during the test.
    startQuiet([] { Data::_currentLevelMaxExp = 1'000'000'000; });
    // The offer must come between 58 and 62 seconds after the start, neither sooner nor later.
    game->wait(58);
    EXPECT_FALSE(game->visible(strip + "ADSLevelUpBtn"));
    game->wait(4);
    ASSERT_TRUE(game->visible(strip + "ADSLevelUpBtn"));
    const int level = Data::_currentLevel();
    // The rest also holds against a judgement that began while the offer stood.
    announce("JudgeADSLevelUpExp");
    tapAndWatch(strip + "ADSLevelUpBtn");
    EXPECT_EQ(game->text(strip + "Text_CurrentLevel"), fmt::format("LEVEL {}", level + 1));
    // Longer than the 62 seconds that were enough for the first offer, so its absence now is the
    // rest after a video.
    game->wait(65);
    EXPECT_FALSE(game->visible(strip + "ADSLevelUpBtn"));
    EXPECT_FALSE(usable(strip + "LevelUpbtn"));

    const BigInt counted = Data::_achievementBuriedPoint._GatherIncome;
    Data::_currentExp = Data::_currentLevelMaxExp;
    game->wait(0.6);
    game->tap(strip + "LevelUpbtn");
    game->tap(strip + "LevelUpbtn");
    // One level came from the video and one from the button: the second of the two quick taps
    // finds the experience already spent and must neither raise the level nor be counted.
    EXPECT_EQ(Data::_currentLevel(), level + 2);
    EXPECT_EQ(Data::_achievementBuriedPoint._GatherIncome, counted + 1);
}

TEST_F(MainScreen, EveryVideoOfferLeftOnTheScreenIsWithdrawnAsAVideoClosedEarlyEnds) {
    startQuiet();
    // Both are needed, since an offer may be withdrawn by hiding its button or by leaving it in
    // sight but unusable.
    const auto offered = [this](const std::string& button) { return game->visible(button) && usable(button); };
    const struct {
        std::function<void()> show;
        std::string button;
    } offers[] = {
        {[] {
             factoryMap().enoughExp = true;
             factoryMap().LoopJugdeHasADS();
         },
         strip + "ADSLevelUpBtn"},
        {[this] {
             Data::shopPurchaseState["Gift"] = false;
             Data::isRequiredGift = Data::isVideo = true;
             openTab("Shop");
         },
         row("Shop", 0)},
        {[this] { openTab("Boost"); }, row("Boost", 0)},
        {[] {}, row("Boost", 1)},
        {[this] {
             game->away(600);
             game->wait(0.3);
         },
         gather + "Button_Double"},
    };
    for (const auto& [show, button] : offers) {
        SCOPED_TRACE(button);
        show();
        ASSERT_TRUE(offered(button));
        // The video is closed early, so nothing is paid and the offer has to return once another
        // video is ready.
        watchVideo(button, false);
        EXPECT_FALSE(offered(button)) << "no video is ready";
        waitForVideo();
        EXPECT_TRUE(offered(button));
    }
}

TEST_F(MainScreen, BuffIndicatorsFollowTheirSlotsAndExplainThemselves) {
    startQuiet([] { factoryMap().AddDefineBuff("RareMetals"); });
    EXPECT_EQ(game->find(buffs + "RandomEventSP/Item")->get<Image>()->sprite()->name, "Buff04");
    EXPECT_FALSE(game->visible(buffs + "Buff"));
    factoryMap().AddDefineBuff("CashX4");
    game->frames(1);
    factoryMap().AddDefineBuff("CashX8");
    game->frames(1);
    // Multipliers add up: 4 + 8 = 12, where multiplying would give 32.
    EXPECT_EQ(game->text(buffs + "Buff/MultipleText"), "X12");
    game->press(buffs + "Buff/Image");
    game->wait(0.3);
    EXPECT_TRUE(game->visible(buffs + "Buff/BuffInf"));
    EXPECT_EQ(game->text(buffs + "Buff/BuffInf/Text"), "A permanent X12 bonus on every sale");
    game->release();
    // Waits for the whole time of the rare metals buff, after which its indicator must be gone.
    game->wait(Data::_randomContentSP.RareMetalsTime);
    EXPECT_FALSE(game->visible(buffs + "Buff/BuffInf"));
    EXPECT_FALSE(game->visible(buffs + "RandomEventSP"));
}

TEST_F(MainScreen, OnlyTheFirstBubbleIsFreeAndOneLeftAloneDrains) {
    startQuiet();
    Data::subscribedCount = 0;
    // A video would now end without a reward, so the panel can open only if the first bubble asks
    // for none.
    game->android().ads(Ads::Skip);
    announce("AppearSpBUff");
    EXPECT_FALSE(game->visible(bubble + "/itemImage (1)"));
    game->tap(bubble);
    ASSERT_EQ(game->panel(), "UI_RandomEventSP");
    gameController().CloseCurrentPanel();
    game->wait(0.3);

    // The same bubble under both endings of the video: a skipped one leaves the player on the main
    // screen, and a whole one opens the panel.
    for (const auto& [ads, panel] : {std::pair{Ads::Skip, "UIMainFactory"}, {Ads::Reward, "UI_RandomEventSP"}}) {
        game->android().ads(ads);
        waitForVideo();
        announce("AppearSpBUff");
        EXPECT_TRUE(game->visible(bubble + "/itemImage (1)"));
        game->tap(bubble);
        EXPECT_EQ(game->panel(), panel);
    }
    waitForVideo();
    announce("AppearSpBUff");
    // A hundred frames make a second. The bubble is looked at five frames before its time is up
    // and again five frames after: for 10 seconds, at frames 995 and 1005.
    game->frames(static_cast<int>(Data::_randomContentSP.InterValTime * 100) - 5);
    EXPECT_TRUE(game->visible(bubble));
    game->frames(10);
    EXPECT_FALSE(game->visible(bubble));
}

TEST_F(MainScreen, StoredFreeBuffsNeedNoVideoAndRunOut) {
    startQuiet([] { Data::randomFreetime = 1; });
    // With no video to be had, the bubbles below can only come from the stored buffs.
    game->android().ads(Ads::None);
    Data::subscribedCount = 2;
    // The stock of two goes down by one with each bubble opened, to 1 and then to 0.
    for (int left : {1, 0}) {
        game->wait(1.1);
        ASSERT_TRUE(game->visible(bubble));
        game->tap(bubble);
        game->wait(2.1);
        EXPECT_EQ(Data::subscribedCount, left);
        EXPECT_FALSE(game->visible(bubble)) << "while its panel is open";
        game->tap("UI_RandomEventSP/Panel_Luck/Button");
        EXPECT_EQ(Data::_AllBuffsList[BuffSlot::Special].StrID, "Firepower");
        // The buff has to run out before the next round expects a new bubble.
        game->wait(Data::_randomContentSP.FirepowerTime);
    }
    // More than the 1.1 seconds that brought each bubble before, so the stock of zero is what
    // keeps it away.
    game->wait(2);
    EXPECT_FALSE(game->visible(bubble));
}

// One device to lay the screen out on. The notch and the banner are compared with the top bar's
// shift in canvas units, whatever the size in pixels.
struct Layout {
    int width, height, notch, banner;
    std::string hand;
};

// Gives the test its name through PrintToStringParamName, so it may use only letters, digits and
// underscores and must differ for each layout: 540x960 with 40 + 100 for the left hand is
// 540x960_140_left.
void PrintTo(const Layout& layout, std::ostream* stream) {
    *stream << fmt::format("{}x{}_{}_{}", layout.width, layout.height, layout.notch + layout.banner, layout.hand);
}

class ScreenLayout : public MainScreenTest, public testing::WithParamInterface<Layout> {
protected:
    // The options are filled in before the start, since the game is built from them. The three
    // buffs light their indicators, so that the screen is checked when it is crowded.
    void SetUp() override {
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.android = std::make_shared<DesktopAndroid>();
        options.android->notchHeight(GetParam().notch);
        options.android->params(fmt::format(R"({{"bannerHeight": {}}})", GetParam().banner));
        startQuiet([] {
            Prefs::setString("handName", GetParam().hand);
            for (const char* buff : {"8Multi", "CashX16", "Lubricant"})
                factoryMap().AddDefineBuff(buff);
            factoryMap().UpgradeCarRangeLevel(10);
        });
    }
    Rect bounds(const std::string& path) const {
        const SceneObject* widget = game->find(path);
        return widget->worldMatrix().bounds(widget->rect());
    }
    // A widget is whole when the part of it inside the camera's view has the same area as all of
    // it. Overlap is the same both ways, so each widget is compared only with those after it in
    // the list. The texts are checked over the whole screen, not just those of the listed widgets.
    void expectWholeAndApart(const std::vector<std::string>& widgets) const {
        const Rect view = Camera::main()->view();
        for (auto first = widgets.begin(); first != widgets.end(); ++first) {
            const Rect box = bounds(*first), shown = box.intersection(view);
            EXPECT_TRUE(game->visible(*first)) << *first;
            EXPECT_NEAR(shown.width * shown.height, box.width * box.height, 1e-3) << *first << " is cut off";
            for (auto second = first + 1; second != widgets.end(); ++second)
                EXPECT_FALSE(box.overlaps(bounds(*second))) << *first << " and " << *second;
        }
        const Json texts = game->texts();
        for (const Json& text : texts.items())
            EXPECT_TRUE(text["fits"].asBool()) << text.dump();
    }
};

TEST_P(ScreenLayout, IsWholeAndNothingOverlaps) {
    // Brings up the bubble, which is in the list of widgets that must be there in every state.
    announce("AppearSpBUff");
    game->frames(2);
    // Must stay whole and apart also with the menu or a tab open; `with` adds the widgets of the
    // state at hand.
    const std::vector<std::string> always{strip + "GemCount",       strip + "StarCount",
                                          strip + "Button_Setting", strip + "Text_CurrentMoney",
                                          strip + "Slider",         strip + "Text_CurrentLevel",
                                          strip + "LevelUpbtn",     screen + "Achievements",
                                          menu + "Chain/Arrow",     bubble,
                                          tabButton("Vehicle"),     tabButton("Upgrades"),
                                          tabButton("Boost"),       tabButton("Shop")};
    const auto with = [&](std::vector<std::string> more) {
        more.insert(more.end(), always.begin(), always.end());
        return more;
    };
    const auto hall =
        with({speedButton, buffs + "RandomEvent", buffs + "Buff", buffs + "RandomEventSP", buffs + "Star"});
    expectWholeAndApart(hall);
    // The length of one canvas unit in the world. Dividing by it turns distances between world
    // bounds into canvas units, so a notch of 40 and a banner of 100 must push the bar down by
    // 140.
    const float unit = Camera::main()->view().height / game->find("UIMainFactory")->rect().height;
    EXPECT_NEAR((Camera::main()->view().max().y - bounds(screen + "UITop").max().y) / unit,
                GetParam().notch + GetParam().banner, 0.1);

    game->tap(menu + "Chain");
    game->wait(0.4);
    expectWholeAndApart(
        with({menu + "Grid/MissionButton", menu + "Grid/TruckButton", menu + "Grid/Dashboard", buffs + "Star"}));
    for (const char* tab : {"Shop", "Boost", "Upgrades", "Vehicle"}) {
        openTab(tab);
        expectWholeAndApart(with({tabs + "CloseButton", row(tab, 0), row(tab, 1)}));
    }
}

TEST_P(ScreenLayout, CoinsAndDiamondsFlyToTheirCountersAndLeaveTheScreen) {
    const struct {
        void (*start)();
        std::string pictures, counter;
        std::size_t count;
    } flights[] = {{flyCoins, "Coins", "Text_CurrentMoney/Coin", 12},
                   {flyDiamonds, "diamond_ani", "GemCount/Panel_Count/ICON_Gem", 7}};
    for (const auto& flight : flights) {
        const auto pictures = game->find(screen + "CoinAnimation/" + flight.pictures)->getInChildren<Image>();
        ASSERT_EQ(pictures.size(), flight.count);
        // The last two places at which each picture was seen.
        std::vector<std::array<Vec2, 2>> ways(pictures.size());
        flight.start();
        for (int frame = 0; frame < 60; ++frame) {
            // A place is kept only while it is in view, so each entry ends with the last two
            // places before the picture left. The newer one moves to the front as the next
            // arrives: {a, b} and then c gives {b, c}.
            for (std::size_t index = 0; index < pictures.size(); ++index)
                if (const Vec2 place(pictures[index]->object()->position()); Camera::main()->view().contains(place)) {
                    ways[index] = {ways[index][1], place};
                    // The flight is followed for 60 frames, and the last ten must find no picture
                    // in view.
                    EXPECT_LT(frame, 50) << "a picture stays on the screen";
                }
            game->frames(1);
        }
        const Vec2 counter = bounds(strip + flight.counter).center();
        for (const auto& [before, last] : ways) {
            // A picture may vanish just short of its counter, so its last step is drawn on by the
            // distance still left. From (0, 0) to (0, 3) with the counter at (0, 5), two more
            // along (0, 1) land on it; a picture heading elsewhere misses.
            const Vec2 arrival = last + normalized(last - before) * distance(last, counter);
            EXPECT_LT(distance(arrival, counter), 0.05f) << flight.pictures;
        }
    }
}

TEST_F(MainScreen, AnyNotchAndBannerLeaveTheTopBarAndTheTabsWholeOnTheScreen) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // The shifts show the limits: a banner of 2000 counts as 300, the largest notch as 450 - 300 =
    // 150, and negative values as 0. Each value out of range brings one warning. The two largest
    // integers would overflow if they were added before being limited.
    const struct {
        int notch, banner, shift;
        std::size_t warnings;
    } cases[] = {{90, 150, 240, 0}, {0, 2000, 300, 1}, {most, most, 450, 2}, {least, -50, 0, 2}};
    for (const auto& [notch, banner, shift, warnings] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", notch, banner));
        // A new device for each case, so that no notch or banner of the case before is left in it.
        options.android = std::make_shared<DesktopAndroid>();
        options.android->notchHeight(notch);
        options.android->params(fmt::format(R"({{"bannerHeight": {}}})", banner));
        startQuiet();
        // Taking the problems here also keeps them from being counted in the next case.
        EXPECT_THAT(log.takeProblems(), testing::SizeIs(warnings));
        const Rect view = Camera::main()->view();
        const auto bounds = [&](const std::string& path) {
            const SceneObject* widget = game->find(path);
            return widget->worldMatrix().bounds(widget->rect());
        };
        const float unit = view.height / game->find("UIMainFactory")->rect().height;
        EXPECT_NEAR((view.max().y - bounds(screen + "UITop").max().y) / unit, shift, 0.1);
        for (const std::string& widget :
             {strip + "GemCount", strip + "Button_Setting", strip + "Text_CurrentMoney", strip + "LevelUpbtn",
              tabButton("Vehicle"), tabButton("Upgrades"), tabButton("Boost"), tabButton("Shop")}) {
            const Rect box = bounds(widget), shown = box.intersection(view);
            // Equal areas mean that nothing of the widget lies outside the view, even at the
            // largest shift of 450.
            EXPECT_NEAR(shown.width * shown.height, box.width * box.height, 1e-3) << widget << " is cut off";
            EXPECT_FALSE(box.overlaps(bounds(screen + "UITop/Above"))) << widget << " lies under the notch";
        }
    }
}

// The layouts cover both hands, screens from 4:3 to more than twice as high as wide, and a notch
// with a banner, without one, and neither.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         testing::Values(Layout{540, 960, 0, 0, "right"}, Layout{540, 960, 40, 100, "left"},
                                         Layout{1080, 2160, 90, 150, "right"}, Layout{720, 1520, 60, 0, "left"},
                                         Layout{768, 1024, 40, 100, "right"}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace scrapline
