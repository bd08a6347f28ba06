/*
 * Drives the vehicle, part, boost and shop rows of the main screen with simulated touches and
 * compares what they show with the global game data. A test starts a quiet game, often with a
 * lambda that sets levels or money, then opens a tab, touches a row and reads both the screen and
 * Data. The fixtures add helpers for one kind of row, and RewardRow runs a single test body over a
 * table of offers. The waits between steps matter, because rows and video availability follow the
 * data with a delay.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "tests/ui/main/MainScreenTest.h"
#include "tools/playtest/Shortcuts.h"

namespace scrapline {
namespace {

const BigInt fortune = BigInt::pow(10, 60);
const std::string starPopup = "UIMainFactory/UpgradePanel";

// Buys one level at a time until the row has reached the given level. A row already at or above it
// is left alone, so this cannot lower a level, and the loop ends only if purchases can reach the
// target.
void raiseVehicle(int row, int level) {
    while (GameDataUtils::_ballOptionData[row]._mPromotionLevel < level)
        factoryMap().BuyOrUpgrateItemBall(row, true);
}

class VehicleRow : public MainScreenTest {
protected:
    static int level(int index) { return Data::_ballOptionData[index]._mPromotionLevel; }
};

TEST_F(VehicleRow, AHoldRepeatsAfterFourTenthsAndEndsWhenTheFingerLiftsOrLeaves) {
    startQuiet([] {
        ownVehicles(2);
        Data::_currentMoney = fortune;
    });
    openTab("Vehicle");
    // Each pair is frames held and purchases expected. A one-frame touch already buys once, and
    // the first repeat falls between frames 11 and 14. From 14 to 32 frames six more purchases
    // follow, about one per three frames.
    for (const auto& [frames, purchases] : {std::pair{1, 1}, {11, 1}, {14, 2}, {32, 8}}) {
        const int before = level(1);
        holdFor(row("Vehicle", 1), frames);
        game->wait(1);
        EXPECT_EQ(level(1) - before, purchases) << frames << " frames";
    }
    const int before = level(1);
    const Vec2 button = placeOf(row("Vehicle", 1));
    // The target keeps the button's own y and changes only x, so the finger slides off sideways.
    // The press itself buys one level; a repeat after leaving would raise the difference above 1.
    game->drag(row("Vehicle", 1), fmt::format("20,{}", button.y), 1.5);
    game->wait(1);
    EXPECT_EQ(level(1) - before, 1);
}

TEST_F(VehicleRow, ShowsStarsAndProgressByLevel) {
    startQuiet([] { ownVehicles(2); });
    openTab("Vehicle");
    // The bar shows progress between two star levels, not from zero. Kind 0 has its first star at
    // 10, and level 55 is half full, which fits a next star at 100: (55 - 10) / (100 - 10) = 0.5.
    // For kind 1, level 150 lies halfway between 100 and 200, and the third star leaves the bar
    // full. Levels must rise within a kind, because raiseVehicle cannot lower them.
    const struct {
        int kind, level, stars;
        float fill;
    } cases[] = {{0, 5, 0, 0.5f},  {0, 10, 1, 0},     {0, 55, 1, 0.5f}, {1, 25, 0, 0.5f},
                 {1, 75, 1, 0.5f}, {1, 150, 2, 0.5f}, {1, 200, 3, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("kind {} at level {}", each.kind, each.level));
        raiseVehicle(each.kind, each.level);
        const auto image = [&](const std::string& path) {
            return game->find(row("Vehicle", each.kind, path))->get<Image>();
        };
        EXPECT_FLOAT_EQ(image("Bar/Fill")->fillAmount(), each.fill);
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(!image(fmt::format("Level/StartList/Start{}", star))->material(), star < each.stars);
        EXPECT_EQ(image("ICON")->sprite()->name,
                  fmt::format("Car{}", each.kind + 1) + (each.stars ? fmt::format("_{}", each.stars) : ""));
    }
    EXPECT_EQ(game->text(row("Vehicle", 2, "Button_Buy/Text")), fmt::format("LV.{}", Data::levelModelists[2]));
    EXPECT_FALSE(usable(row("Vehicle", 2)));
}

TEST_F(VehicleRow, TheStarPopupShowsOnlyForALevelReallyBought) {
    startQuiet([] {
        // Level 9 is one below this vehicle's first star, so the single tap that follows brings
        // the star and its popup.
        raiseVehicle(0, 9);
        Data::_currentMoney = fortune;
    });
    openTab("Vehicle");
    game->tap(row("Vehicle", 0));
    game->tap(starPopup);
    ASSERT_TRUE(game->visible(starPopup)) << "it cannot be dismissed before the car is revealed";
    game->wait(1.2);
    EXPECT_EQ(game->text(starPopup + "/StarCountText"), "X1");
    game->tap(starPopup);
    EXPECT_FALSE(game->visible(starPopup));

    // Money equal to the price leaves the button usable and buys nothing.
    Data::_currentMoney = Data::_ballOptionData[0]._mlebelBtntext;
    game->wait(1);
    ASSERT_TRUE(usable(row("Vehicle", 0)));
    game->tap(row("Vehicle", 0));
    EXPECT_EQ(level(0), 10);
    EXPECT_FALSE(game->visible(starPopup));
}

class PartRow : public MainScreenTest {
protected:
    static const OptionData& part() { return Data::_PartsOptionData[2]; }
    static int cap() { return Data::_worldPartsDatas[2].LvMax; }

    // Leaves the part one affordable level. Money equal to the price would buy nothing, hence the
    // extra 1, and what remains after the purchase is too little for the next level, which is what
    // calls up the free offer.
    void buyWithLastMoney() {
        Data::_currentMoney = part()._mlebelBtntext + 1;
        game->wait(1);
        game->tap(row("Upgrades", 2));
        game->wait(2.1);
    }
};

TEST_F(PartRow, AHoldStopsAtTheCap) {
    startQuiet([] {
        // Three levels remain, fewer than a 45-frame hold can buy: 32 frames already give eight
        // purchases on a vehicle row. The hold therefore runs into the cap, not out of money.
        raisePart(2, cap() - 3);
        Data::_currentMoney = fortune;
    });
    openTab("Upgrades");
    holdFor(row("Upgrades", 2), 45);
    EXPECT_EQ(part()._mPromotionLevel, cap());
    EXPECT_EQ(game->text(row("Upgrades", 2, "Button_Buy/Text")), "MAX");
    EXPECT_FALSE(usable(row("Upgrades", 2)));
}

TEST_F(PartRow, AFreeLevelIsOfferedWhenTheMoneyRunsOutButNeverAtTheCap) {
    startQuiet([] {
        raisePart(2, cap() - 3);
        Data::_currentLevel(10);
    });
    openTab("Upgrades");
    const std::string offer = row("Upgrades", 2, "FreeUpgradesButton");
    buyWithLastMoney();
    ASSERT_TRUE(game->visible(offer));
    tapAndWatch(offer);
    EXPECT_EQ(part()._mPromotionLevel, cap() - 1);
    EXPECT_FALSE(game->visible(offer));

    // A video must be ready again; otherwise the offer could be missing for want of a video and
    // not because of the cap.
    waitForVideo();
    buyWithLastMoney();
    EXPECT_EQ(part()._mPromotionLevel, cap());
    EXPECT_FALSE(game->visible(offer));
}

/// What a boost or shop row can give or take.
struct Holdings {
    float diamonds = 0;
    /// Money, in seconds of income.
    int seconds = 0;
    // The value expected in the permanent slot after the click, not a difference like the other
    // two fields.
    int permanentMultiple = 0;
};

struct Offer {
    std::string tab;
    int index;
    std::string kind;
    Holdings change;
    bool needsVideo;
};

// Names the test cases through PrintToStringParamName, so the text must be unique and free of
// spaces and punctuation. The tab is included because FreeGem occurs in both Boost and Shop.
void PrintTo(const Offer& offer, std::ostream* stream) {
    *stream << offer.tab << offer.kind;
}

class RewardRow : public MainScreenTest, public testing::WithParamInterface<Offer> {
protected:
    /// Clicks the row, takes any cash with a double click, and checks what has changed.
    void clickAndExpect(const Holdings& change) {
        const float diamonds = Data::_currentDiamond();
        const BigInt money = Data::_currentMoney, experience = Data::_currentExp;
        game->tap(row(GetParam().tab, GetParam().index));
        game->wait(0.4);
        if (game->panel() == "UIGather") {
            // Two taps follow each other without a wait, while the cash expected below is a single
            // amount, so a double payout would be noticed.
            game->tap(gather + "Button_GatherFastOnly");
            game->tap(gather + "Button_GatherFastOnly");
        }
        game->wait(0.4);
        const BigInt cash = GameController::caculateUnLuckType() * change.seconds;
        EXPECT_EQ(Data::_currentDiamond() - diamonds, change.diamonds);
        EXPECT_EQ(Data::_currentMoney - money, cash);
        EXPECT_EQ(Data::_currentExp - experience, cash);
        EXPECT_EQ(Data::_AllBuffsList[BuffSlot::Permanent].Multi, change.permanentMultiple);
        EXPECT_EQ(game->panel(), "UIMainFactory");
    }
    void showRow() {
        openTab(GetParam().tab);
        scrollTo(GetParam().tab, GetParam().index);
    }
};

TEST_P(RewardRow, PaysExactlyItsRewardAndNothingWithoutItsPrice) {
    const Offer& offer = GetParam();
    startQuiet([] { ownVehicles(2); });
    ASSERT_EQ((offer.tab == "Shop" ? Data::_ShopOptionData : Data::_BoostOptionData)[offer.index]._mStrID, offer.kind);
    showRow();
    if (offer.needsVideo) {
        game->android().ads(Ads::Skip);
        clickAndExpect({});
        game->android().ads(Ads::Reward);
        waitForVideo();
    } else if (offer.change.diamonds < 0) {
        // One diamond short: a price of 50 is tried with 49, and nothing may change. The refused
        // click switches to the shop, so the row has to be shown again before the exact price is
        // tried.
        Data::_currentDiamond(-offer.change.diamonds - 1);
        clickAndExpect({});
        EXPECT_TRUE(game->visible(row("Shop", 0))) << "too few diamonds lead to the shop";
        Data::_currentDiamond(-offer.change.diamonds);
        showRow();
    }
    clickAndExpect(offer.change);
    EXPECT_EQ(game->text(strip + "GemCount/Panel_Count/Text_Count"), fmt::format("{}", Data::_currentDiamond()));

    // Only the shop's video row can be used again without a cool-down or more diamonds.
    waitForVideo();
    const bool repeats = offer.tab == "Shop" && offer.needsVideo;
    // The multiple stays in its slot, so after CashX4 the second click still expects 4, with
    // diamonds and money unchanged.
    clickAndExpect(repeats ? offer.change : Holdings{.permanentMultiple = offer.change.permanentMultiple});
}

// The three numbers are diamonds, seconds of income and permanent multiple. FastCash3D, for
// instance, costs 125 diamonds and pays 3 * 86400 = 259200 seconds of income.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, RewardRow,
    testing::Values(Offer{"Boost", 0, "FreeGem", {20, 0, 0}, true}, Offer{"Boost", 1, "FastCash2H", {0, 7200, 0}, true},
                    Offer{"Boost", 2, "FastCash24H", {-50, 86400, 0}, false},
                    Offer{"Boost", 3, "FastCash3D", {-125, 259200, 0}, false},
                    Offer{"Boost", 4, "FastCash7D", {-200, 604800, 0}, false},
                    Offer{"Boost", 5, "CashX4", {-450, 0, 4}, false}, Offer{"Boost", 6, "CashX8", {-825, 0, 8}, false},
                    Offer{"Boost", 7, "CashX16", {-1450, 0, 16}, false}, Offer{"Shop", 0, "Gift", {10, 3600, 0}, false},
                    Offer{"Shop", 1, "FreeGem", {10, 0, 0}, true}),
    testing::PrintToStringParamName());

using OptionList = MainScreenTest;

TEST_F(OptionList, TheVideoGiftPaysOnlyForAWholeVideoAndLeavesTheOfflineIncomeAlone) {
    startQuiet();
    Data::shopPurchaseState["Gift"] = false;
    Data::isRequiredGift = Data::isVideo = true;
    openTab("Shop");
    EXPECT_EQ(game->text(row("Shop", 0, "Lebel")), "15+2H");
    game->android().ads(Ads::Skip);
    tapAndWatch(row("Shop", 0));
    game->android().ads(Ads::Reward);
    waitForVideo();
    EXPECT_EQ(Data::_currentDiamond(), 0);

    const BigInt money = Data::_currentMoney;
    game->tap(row("Shop", 0));
    game->wait(0.3);
    game->tap(gather + "Button_GatherFastOnly");
    EXPECT_EQ(Data::_currentDiamond(), 15);
    EXPECT_EQ(Data::_currentMoney - money, GameController::caculateUnLuckType() * 7200);
    EXPECT_FALSE(usable(row("Shop", 0)));

    game->away(3600);
    EXPECT_EQ(game->panel(), "UIGather");
    game->wait(1.1);
    EXPECT_TRUE(usable(row("Shop", 0)));
}

TEST_F(OptionList, TheShopsFreeDiamondsLookUsableExactlyWhileAVideoIsReady) {
    startQuiet();
    openTab("Shop");
    const std::string button = row("Shop", 1);
    ASSERT_TRUE(usable(button));
    game->android().ads(Ads::None);
    game->wait(1.1);
    EXPECT_FALSE(usable(button));
    game->android().ads(Ads::Reward);
    game->wait(1.1);
    EXPECT_TRUE(usable(button));

    for (const bool toTheEnd : {true, false}) {
        SCOPED_TRACE(toTheEnd ? "watched" : "closed early");
        watchVideo(button, toTheEnd);
        EXPECT_FALSE(usable(button)) << "the next video is not ready yet";
        waitForVideo();
        EXPECT_TRUE(usable(button));
    }
    // Of the two videos started above, the one closed early pays nothing, so the total is a single
    // reward of 10.
    EXPECT_EQ(Data::_currentDiamond(), 10);
}

TEST_F(OptionList, ACashBoostRowStartsTheBoostAndIsGreyWithoutAVideo) {
    startQuiet();
    // The offer table above has FastCash2H in this row. The kind is replaced before the tab opens,
    // so that the row appears as a cash boost.
    Data::_BoostOptionData[1]._mStrID = "CashX2";
    openTab("Boost");
    tapAndWatch(row("Boost", 1));
    EXPECT_EQ(Data::_AllBuffsList[BuffSlot::AdvertCash].Multi, 2);
    EXPECT_FALSE(usable(row("Boost", 1)));
    game->wait(2);
    EXPECT_EQ(game->text(row("Boost", 1, "LebelScend")), factoryMap().timeTextBuffADS);
    EXPECT_EQ(game->text(screen + "ChainGrid/Grid/Dashboard/Window2/Text"), "Price x2");
}

TEST_F(OptionList, TheSettingsListWorksWhereATemplatePlacesIt) {
    startQuiet();
    // Places the list directly under the main screen's root. The instance's name gets the suffix
    // (Clone), which the path below relies on, and two frames pass before its first row is looked
    // up.
    Template::define("SettingsList", R"({"size": [1080, 400], "SettingsCustonScrollCtrl": {},
        "ScrollView": {"content": "Content"}, "children": [{"name": "Content", "pivot": [0, 1]}]})")
        ->instantiate(game->find("UIMainFactory"));
    game->frames(2);
    const std::string first = screen + "SettingsList(Clone)/[0]/";
    EXPECT_EQ(game->text(first + "Lebel"), Data::_SettingsOptionData[0]._mlebel);
    const Image* face = game->find(first + "Button_Buy/ImageBtn")->get<Image>();
    game->press(first + "Button_Buy");
    EXPECT_EQ(face->sprite()->name, "Button_yellow");
    game->release();
    EXPECT_EQ(face->sprite()->name, "button_buy");
}

} // namespace
} // namespace scrapline
