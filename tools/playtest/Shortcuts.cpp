/*
 * Brings a game to a wanted point through its own purchase methods. `storeGame` runs a whole game,
 * changes it and quits, leaving a save that a later game in the same data folder loads; the other
 * helpers work on the global data of the game running now, so they need its main screen to be up.
 */
#include "tools/playtest/Shortcuts.h"

#include "data/GameDataUtils.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace scrapline {
namespace {

MapRoot& map() {
    return *GameController::_instance->_mapRoot;
}

} // namespace

DateTime storeGame(Playtest::Options options, const std::function<void()>& arrange) {
    options.android = nullptr;
    Playtest game(std::move(options));
    game.waitForMainScreen();
    ownVehicles(1);
    GameDataUtils::IsinGuidance = false;
    if (arrange)
        arrange();
    // Quitting makes this a regular exit; the destructor alone would look like a killed process.
    game.quit();
    return game.clock();
}

void ownVehicles(int count) {
    if (count > std::ssize(GameDataUtils::_ballOptionData))
        throw std::runtime_error(fmt::format("there are only {} vehicles", GameDataUtils::_ballOptionData.size()));
    for (int row = 0; row < count; ++row) {
        // Each level raises the requirement, as a level bought in play does.
        while (GameDataUtils::_currentLevel() < GameDataUtils::levelModelists.at(row)) {
            MapRoot::CaculateLevelUP();
            GameDataUtils::_currentLevel(GameDataUtils::_currentLevel() + 1);
        }
        // Follows the loop because it is derived from the requirement of the level finally
        // reached.
        GameDataUtils::unitlength = GameDataUtils::getBigIntegerIndex(GameDataUtils::_currentLevelMaxExp);
        if (!GameDataUtils::_ballOptionData.at(row).IsUpgrades)
            map().BuyOrUpgrateItemBall(row, true);
    }
}

void raisePart(int row, int level) {
    // With level 5 wanted, a cap of 3 and level 1 owned, `wanted` is 3 and two purchases follow. A
    // part already at or above the level is left as it is.
    const int wanted = std::min(level, GameDataUtils::_worldPartsDatas.at(row).LvMax);
    for (int have = GameDataUtils::_PartsOptionData.at(row)._mPromotionLevel; have < wanted; ++have)
        map().BuyOrUpgrateItemParts(row, true);
}

void raiseAllPartsToCap() {
    // The largest int makes `raisePart` settle on each part's cap.
    for (int row = 0; row < std::ssize(GameDataUtils::_PartsOptionData); ++row)
        raisePart(row, std::numeric_limits<int>::max());
}

std::unique_ptr<Playtest> startAtFullLoad(Playtest::Options options) {
    // The second game starts at the time the first was left, so no time away lies between them.
    // `options` is passed by copy here, as it is still needed below.
    options.clock = storeGame(options, [] {
        ownVehicles(static_cast<int>(GameDataUtils::_ballOptionData.size()));
        raiseAllPartsToCap();
    });
    auto game = std::make_unique<Playtest>(std::move(options));
    game->waitForMainScreen();
    game->tap("UIMainFactory/UIRL/CommodityPanelGroup/PropertyPanel/Vehicle/Button_Settings");
    return game;
}

} // namespace scrapline
