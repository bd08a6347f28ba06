/*
 * Opens any panel in a fixed table by name, with sample arguments, so that it can be looked at
 * without playing up to it. Most entries call an opener of the game controller; those for panels
 * without one go through `openUnused` and then call the panel's own method to fill it. `open`
 * checks the name and that the main screen is up, runs the entry, and then one frame.
 */
#include "data/GameDataUtils.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/PanelManager.h"
#include "simulation/GameController.h"
#include "tools/playtest/Playtest.h"
#include "ui/panels/UI_DailyCheckInPanel.h"
#include "ui/panels/UI_MissionPanel.h"
#include "ui/panels/UI_SettingPlane_IOS.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace scrapline {
namespace {

using Opener = std::function<void(GameController&)>;

/// 1.8 million, in thousandths.
BigInt sampleMoney() {
    return GameDataUtils::getBigInteger(1800, 2);
}

/// For a panel that the game has no opener for.
template <class Panel>
Panel* openUnused(std::string_view name, std::string_view path) {
    // The null check lets the entries below call a method on the result straight away.
    Panel* panel = PanelManager::instance()->OpenPanel<Panel>(name, path, OpenPanelType::Open_NotDisable);
    if (!panel)
        throw std::runtime_error(fmt::format("the panel \"{}\" cannot be made", name));
    return panel;
}

// The sample rows are read inside the lambdas, at the time of the call, because this table is
// built before `main` runs, when no game has started. `front()` and `back()` need lists that are
// not empty. The part after the colon in "UILuck:FreeMoney" belongs to the key alone: it picks the
// last row where "UILuck" picks the first.
const std::map<std::string_view, Opener> openers{
    {"EUAgreement", &GameController::OpenEUAgreement},
    {"UIAchievements", &GameController::OpenUIAchievements},
    {"UIAdsSure", [](GameController& game) { game.OpenUIAdsSure([] {}); }},
    {"UIAllMissionPanel", [](GameController& game) { game.OpenAllMissionPanel(0); }},
    {"UIDashboard", &GameController::OpenUIDashboard},
    {"UIFreeLevelUpPanel",
     [](GameController& game) { game.OpenFreeLevelUpPanel([] {}, GameDataUtils::_ballOptionData.front()); }},
    {"UIGameGift", [](GameController& game) { game.OpenUIGameGift(GameDataUtils::mineGiftData.items.front(), true); }},
    {"UIGather", [](GameController& game) { game.OpenUIGather(sampleMoney(), false); }},
    {"UIGuidedScore", &GameController::OpenUIGuidedScoreOnly},
    {"UILevelUpgrade",
     [](GameController& game) { game.OpenUILevelUpgrade(0, sampleMoney(), sampleMoney() * 3, sampleMoney() * 20); }},
    {"UILuck", [](GameController& game) { game.OpenUILuck(GameDataUtils::_randomContentText.front()); }},
    {"UILuck:FreeMoney", [](GameController& game) { game.OpenUILuck(GameDataUtils::_randomContentText.back()); }},
    {"UITruckPanel", &GameController::OpenUITruckPanel},
    {"UI_DailyCheckInPanel",
     [](GameController&) {
         openUnused<UI_DailyCheckInPanel>("UI_DailyCheckInPanel", "Prefabs/UI/UI_DailyCheckInPanel")
             ->OpenUpdatePanelInfo();
     }},
    {"UI_MissionPanel",
     [](GameController&) {
         openUnused<UI_MissionPanel>("UI_MissionPanel", "Prefabs/UI/UI_MissionPanel")->OpenUpdatePanelInfo();
     }},
    {"UI_RandomEventSP",
     [](GameController& game) {
         game.OpenUIRandomEventSP(GameDataUtils::_randomContentTextSP.front(),
                                  Sprites::find("TexturesOnLoad/UIMianTexture/Buff01"));
     }},
    {"UI_SettingPlane", &GameController::OpenUISetting},
    {"UI_SettingPlane_IOS",
     [](GameController&) {
         openUnused<UI_SettingPlane_IOS>("UI_SettingPlane_IOS", "Prefabs/UI/UI_Setting_IOS")->Onshow();
     }},
};

} // namespace

std::vector<std::string_view> Playtest::panelNames() {
    std::vector<std::string_view> names;
    // The map is ordered by key, so the names come out sorted. They view string literals and stay
    // valid for the whole run.
    for (const auto& [name, opener] : openers)
        names.push_back(name);
    return names;
}

void Playtest::open(std::string_view panel) {
    const auto opener = openers.find(panel);
    if (opener == openers.end())
        throw std::runtime_error(fmt::format("there is no panel \"{}\"", panel));
    // This has to come before the controller is dereferenced below. `this->` is needed because the
    // parameter hides the method of the same name. An unknown name is reported first, even while
    // loading.
    if (this->panel().empty())
        throw std::runtime_error("the main screen is not up yet");
    opener->second(*GameController::_instance);
    // Gives the new panel a frame before the next command looks at it.
    frames(1);
}

} // namespace scrapline
