#pragma once

#include "data/GameDataUtils.h"
#include "engine/ui/Button.h"
#include "simulation/GameController.h"
#include "tests/support/GameTest.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

/// Nothing is sold in the first seconds after a start, so until then money can be compared exactly.
class PanelTest : public GameTest {
protected:
    using Ads = DesktopAndroid::Ads;
    using Data = GameDataUtils;

    static constexpr double clipTime = 0.4;
    /// By then the next video is ready and every panel's poll has seen it.
    static constexpr double nextVideoTime = 6.5;

    void tapAndSettle(const std::string& target) {
        game->tap(target);
        game->wait(clipTime);
    }
    void openFromSideMenu(const std::string& button) {
        game->tap("UIMainFactory/ChainGrid/Chain");
        game->wait(1);
        tapAndSettle("UIMainFactory/ChainGrid/Grid/" + button);
    }
    void ads(Ads mode) {
        game->android().ads(mode);
        game->frames(2);
    }
    bool usable(const std::string& path) { return game->find(path)->get<Button>()->interactable(); }
    static int pending(std::string_view key) { return gameController().mLogicScheduler.placeCount(key); }
    static const BaseBuff& slot(int index) { return Data::_AllBuffsList[index]; }

    /// The panel is gone, and the main screen takes presses and opens and closes another.
    void expectBackOnMainScreen(const std::string& closedPanel) {
        EXPECT_EQ(game->panel(), "UIMainFactory");
        EXPECT_FALSE(game->visible(closedPanel));
        const std::string settings = "UIMainFactory/UITop/UILevelUp/Button_Setting";
        tapAndSettle(settings);
        // An open side menu takes the first press.
        if (game->panel() == "UIMainFactory")
            tapAndSettle(settings);
        ASSERT_EQ(game->panel(), "UI_SettingPlane");
        tapAndSettle("UI_SettingPlane/Panel_Setting/Button_Close");
        EXPECT_EQ(game->panel(), "UIMainFactory");
    }
};

} // namespace scrapline
