#pragma once

#include "data/GameDataUtils.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "simulation/MotionClip.h"
#include "tests/support/GameTest.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>

#include <string>

namespace scrapline {

/// The whole game, with the ways to the main screen's widgets.
class MainScreenTest : public GameTest {
protected:
    using Data = GameDataUtils;
    using Ads = DesktopAndroid::Ads;

    static inline const std::string screen = "UIMainFactory/", strip = screen + "UITop/UILevelUp/",
                                    tabs = screen + "UIRL/CommodityPanelGroup/PropertyPanel/",
                                    speedButton = screen + "QuckClickBtn/ClickBtn", gather = "UIGather/Panel_Gather/";

    static std::string tabButton(std::string_view tab) { return fmt::format("{}{}/Button_Settings", tabs, tab); }
    static std::string row(std::string_view tab, int index, std::string_view widget = "Button_Buy") {
        return fmt::format("{}{}/Panel_Settings/[{}]/{}", tabs, tab, index, widget);
    }

    /// A game past its tutorial, with no check-in waiting, in which nothing is sold: the money moves only as the test
    /// moves it.
    void startQuiet(const std::function<void()>& arrange = {}) {
        startStored([&] {
            Data::DailyCheckInIndex = Data::DailyCheckDay;
            if (arrange)
                arrange();
        });
        haltLine();
    }
    static void haltLine() {
        Data::LoopCreateBallTime = 1e6f;
        factoryMap().MotionClip()->Speed = 0;
    }
    void openTab(std::string_view tab) {
        game->tap(tabButton(tab));
        game->wait(0.4);
    }
    /// Turns the wheel until the row's button is well inside the open list.
    void scrollTo(std::string_view tab, int index) {
        const std::string button = row(tab, index);
        for (int turns = 0; turns < 40; ++turns) {
            if (game->find(button) && game->show(button)["y"].asInt() < options.height * 0.95)
                return;
            game->wheel(fmt::format("{}{}/Panel_Settings", tabs, tab), -1);
            game->wait(0.3);
        }
        FAIL() << button << " never came into view";
    }
    void holdFor(const std::string& target, int frames) {
        game->press(target);
        game->frames(frames - 1);
        game->release();
    }
    /// The reward arrives in the frame after the click.
    void tapAndWatch(const std::string& button) {
        game->tap(button);
        game->frames(1);
    }
    bool usable(const std::string& button) const { return game->show(button)["interactable"].asBool(); }
    Vec2 placeOf(const std::string& target) const {
        const Json shown = game->show(target);
        return {shown["x"].asFloat(), shown["y"].asFloat()};
    }
    /// Long enough for the next video to be ready and the rows to have noticed.
    void waitForVideo() { game->wait(7.5); }
};

} // namespace scrapline
