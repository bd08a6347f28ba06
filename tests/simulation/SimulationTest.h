#pragma once

#include "data/GameDataUtils.h"
#include "framework/CEventMonitor.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "simulation/ProductsBall.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Shortcuts.h"

#include <gmock/gmock.h>

#include <deque>
#include <string>

namespace scrapline {

class SimulationTest : public GameTest {
protected:
    using Data = GameDataUtils;

    /// What a named event has brought since `listen`.
    struct Heard {
        int count = 0;
        CEventObj last;
    };

    static MapRoot& map() { return *GameController::_instance->_mapRoot; }
    static PoolManager& pool() { return *PoolManager::_ins; }
    static LogicScheduler& scheduler() { return GameController::_instance->mLogicScheduler; }
    static BaseBuff& slot(int index) { return Data::_AllBuffsList[index]; }

    /// A stored game whose line is empty and spawns nothing, and whose money, at 0, only the test changes.
    void startQuiet(const std::function<void()>& arrange = {}) {
        startStored(arrange);
        scheduler().UnSchedule("LocalLoopCreateBall");
        for (const PoolManager::Products* products : pool().allInWorld())
            for (ProductsBall* product : *products)
                pool().EnQueueProductToPool(product->type(), product);
        game->frames(1);
        Data::_currentMoney = 0;
    }

    /// A product of the first vehicle.
    static ProductsBall* put(ProductsBallType type, Vec2 place) {
        ProductsBall* product = pool().DequeueProductForPool(type, {place, 0}, false);
        product->SetDataAndSprite(Data::_currentBallDatas[0], 0);
        return product;
    }

    static void startSpecialBuff(std::string_view kind) {
        map().AddDefineBuff(kind);
        map().DispatchBuff();
    }

    /// Takes the place of the screen that listens to the key.
    const Heard& listen(std::string_view key) {
        Heard& heard = _heard.emplace_back();
        const auto note = [&heard](const CEventObj* payload) {
            ++heard.count;
            heard.last = payload ? *payload : CEventObj{};
        };
        CEventMonitor<CEventObj>::AddKeyEventListener(key, {&map(), note});
        return heard;
    }

private:
    std::deque<Heard> _heard;
};

} // namespace scrapline
