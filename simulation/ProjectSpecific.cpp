/*
 * Drops a special object onto the line with an offer drawn at random, and opens that offer when it
 * is tapped. The offer is drawn once at the start of the drop, so the tap shows what was drawn
 * then. The body's kinematic state doubles as the record of whether the object is out.
 * `isCountdown` lets it report its arrival at the press once per drop.
 */
#include "simulation/ProjectSpecific.h"

#include "data/GameDataUtils.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "simulation/WorldTap.h"

#include <algorithm>
#include <array>

namespace scrapline {

namespace {

// Parked, it waits higher than it drops from, so it does not count as arrived while the press
// stays below 30.
constexpr Vec3 dropPlace{0, 10, 0}, parkingPlace{-30, 30, 0};

struct Offer {
    std::string_view kind, appearEvent;
};
constexpr std::array offers{
    Offer{"4Multi", "RandomEvent2_Appear"},
    Offer{"FreeMoney", "RandomEvent3_Appear"},
    Offer{"8Multi", "RandomEvent4_Appear"},
};

} // namespace

void ProjectSpecific::OnCreate() {
    _rig = bind<RigidBody>();
}

void ProjectSpecific::OnFrame() {
    MapRoot* map = GameController::_instance->_mapRoot;
    if (isCountdown || object()->position().y > map->GetMotionClipPos().y)
        return;
    map->RandomOutSomeTime();
    isCountdown = true;
}

void ProjectSpecific::OnPressReleased() {
    // Its time may have run out while the finger was down; opening the offer then would start a second round of drops.
    if (isOut() && isTapOnHall())
        GameController::_instance->OpenUILuck(_randomContent);
}

void ProjectSpecific::movingBall() {
    object()->position(dropPlace);
    _rig->kinematic(false);
    // Rearms the report in `OnFrame` for this drop.
    isCountdown = false;
    _randomContent = RandomEvent();
}

void ProjectSpecific::StopMovingBall() {
    object()->position(parkingPlace);
    _rig->kinematic(true);
    _rig->angularVelocity(0);
    _rig->velocity({0, 0});
}

bool ProjectSpecific::isOut() const {
    return !_rig->kinematic();
}

RandomContentText ProjectSpecific::RandomEvent() {
    // A copy, because kinds may be erased from it. While the buff runs, both multipliers are left
    // out.
    EventWeights weights = GameDataUtils::_randomContent.AllWeight;
    if (GameDataUtils::_AllBuffsList[BuffSlot::RandomEvent].duration > 0)
        std::erase_if(weights, [](const auto& entry) { return entry.first == "4Multi" || entry.first == "8Multi"; });
    int sum = 0;
    for (const auto& [kind, weight] : weights)
        sum += static_cast<int>(weight);

    const int draw = Random::range(0, sum);
    int total = 0;
    for (const auto& [kind, weight] : weights) {
        total += static_cast<int>(weight);
        // The share of a kind that is no offer falls to the next.
        const auto offer = std::ranges::find(offers, kind, &Offer::kind);
        // With offers weighted 30, 50 and 20, a draw of 30 takes the first and 31 the second.
        if (total >= draw && offer != offers.end()) {
            SDKSupervisorDemo::GADesignEvent(offer->appearEvent);
            return GetRandomtex(kind);
        }
    }
    // Reached when no offer is left at or after the drawn place; the content is then empty.
    return {};
}

RandomContentText ProjectSpecific::GetRandomtex(std::string_view str) {
    const auto& all = GameDataUtils::_randomContentText;
    const auto texts = std::ranges::find(all, str, &RandomContentText::StrID);
    // An id without a text gives an empty record.
    return texts != all.end() ? *texts : RandomContentText{};
}

} // namespace scrapline
