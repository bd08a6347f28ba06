/*
 * Plays a game with distinct values, quits it and keeps four of the texts it stored, so that a
 * test can start again on an altered copy of one. SetUp has to fill texts before startWith runs,
 * because startWith puts the original text back from there. prefs owns the open store between
 * starts and is handed over to the commit before a new game begins.
 */
#pragma once

#include "data/GameDataUtils.h"
#include "engine/platform/Prefs.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Shortcuts.h"

#include <map>
#include <memory>
#include <string>

namespace scrapline {

/// A game played for a while, and the texts that it stored.
class StoredTexts : public GameTest {
protected:
    using Data = GameDataUtils;

    void SetUp() override {
        startStored([] {
            ownVehicles(6);
            raisePart(1, 5);
            // Rows, slots and flags that differ from their neighbours, so that one read in the place of another shows.
            Data::_ballOptionData[5]._mPromotionLevel = 7;
            Data::_AllBuffsList[BuffSlot::RandomEvent] = {.duration = 20000, .StrID = "4Multi", .Multi = 4};
            Data::_AllBuffsList[BuffSlot::Permanent] = {.StrID = "CashX8", .Multi = 12, .isPermanent = true};
            Data::_AllBuffsList[BuffSlot::AdvertCash] = {.duration = 30000, .StrID = "CashX2", .Multi = 3, .mlevel = 2};
            Data::_AllBuffsList[BuffSlot::Truck] = {.duration = 25000, .mlevel = 3};
            // With i % 3 == 1 the missions 1, 4, 7 and so on are complete, so a load shifted by
            // one row gives another pattern.
            for (std::size_t i = 0; i < Data::MissionData.size(); ++i)
                Data::MissionData[i].Complete = i % 3 == 1;
        });
        game->away(600);
        game->wait(2);
        game->quit();
        game.reset();
        openStore();
        for (const char* key : {"UserData", "LevelData", "TimeBuffs", "MissionData"})
            texts[key] = Prefs::getString(key);
    }

    // ASSERT_TRUE returns from the function it stands in, which must therefore return void; the
    // error reaches the test as the failure message.
    void openStore() {
        std::string error;
        prefs = Prefs::open(folder.path(), error);
        ASSERT_TRUE(prefs) << error;
    }

    /// What a start on the stored texts, with one of them replaced, makes of the player and the vehicles.
    Json startWith(const std::string& key, const std::string& text) {
        Prefs::setString(key, text);
        // Moving the pointer out ends the Prefs object with this statement, after the commit and
        // before the new game starts.
        EXPECT_TRUE(std::exchange(prefs, nullptr)->commit());
        start();
        Json vehicles = Json::array();
        for (const OptionData& row : Data::_ballOptionData)
            vehicles.push(
                Json::array({row._mPromotionLevel, row.IsUpgrades, row.isLock, row._mlebelBtntext.toString()}));
        Json buffs = Json::array(), missions = Json::array();
        for (const BaseBuff& buff : Data::_AllBuffsList)
            buffs.push(Json::array({buff.StrID, buff.Multi, buff.duration, buff.isPermanent, buff.mlevel}));
        for (const MissionData& mission : Data::MissionData)
            missions.push(mission.Complete);
        // The three arrays are moved from here, so they must not be read further down.
        Json player = Json::object({{"level", Data::_currentLevel()},
                                    {"requirement", Data::_currentLevelMaxExp.toString()},
                                    {"money", Data::_currentMoney.toString()},
                                    {"experience", Data::_currentExp.toString()},
                                    {"stars", Data::_totalStarCount()},
                                    {"vehicles", std::move(vehicles)},
                                    {"buffs", std::move(buffs)},
                                    {"missions", std::move(missions)}});
        // Everything wanted from the game is already copied into player, so the game can go before
        // the store is reopened and the original text set again.
        game.reset();
        openStore();
        Prefs::setString(key, texts.at(key));
        return player;
    }

    // Holds the undamaged text under its storage key. Only the keys read in SetUp are present, and
    // startWith accepts no others.
    std::map<std::string, std::string> texts;
    std::unique_ptr<Prefs> prefs;
};

} // namespace scrapline
