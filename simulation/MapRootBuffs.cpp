/*
 * Starts buffs, counts them down by the second and takes time away off them. `AddDefineBuff` finds
 * the kind in one of the tables, writes its slot in the shared `GameDataUtils` list and runs the
 * three tick loops, each of which reschedules itself until its slot runs out. Permanent boosts
 * have no loop. A special buff also holds machines, so they are given back while its slot still
 * names it.
 */
#include "data/GameDataUtils.h"
#include "simulation/LineState.h"
#include "simulation/MapRoot.h"
#include "simulation/TimeSpan.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace scrapline {

namespace {

struct EventMultiplier {
    std::string_view kind;
    int multi;
    // A pointer to the member, so that the seconds are read from the loaded settings when the buff
    // starts.
    float RandomContent::*seconds;
};
constexpr std::array eventMultipliers{
    EventMultiplier{"4Multi", 4, &RandomContent::MultiTime_4},
    EventMultiplier{"8Multi", 8, &RandomContent::MultiTime_8},
};

struct PermanentBoost {
    std::string_view kind;
    int multi;
};
constexpr std::array<PermanentBoost, 6> permanentBoosts{
    {{"BoostX2", 2}, {"BoostX3", 3}, {"BoostX4", 4}, {"CashX4", 4}, {"CashX8", 8}, {"CashX16", 16}}};

struct Special {
    std::string_view kind;
    float RandomContentSp::*seconds;
};
constexpr std::array specials{
    Special{SpecialBuff::SpOutPut, &RandomContentSp::SpOutPutTime},
    Special{SpecialBuff::Lubricant, &RandomContentSp::LubricantTime},
    Special{SpecialBuff::Firepower, &RandomContentSp::FirepowerTime},
    Special{SpecialBuff::RareMetals, &RandomContentSp::RareMetalsTime},
};

constexpr int lastDashboardStep = 4;

template <class Row, size_t count>
const Row* findKind(const std::array<Row, count>& table, std::string_view kind) {
    const auto row = std::ranges::find(table, kind, &Row::kind);
    return row != table.end() ? &*row : nullptr;
}

void takeDashboardStep(BaseBuff& slot) {
    // Levels 0 to 3 use their own row and any other level uses row 4, so the table needs five
    // rows. A slot at level 1 with 100 seconds left and a step of 60 ends up with 160 seconds at
    // level 2.
    const int index = slot.mlevel >= 0 && slot.mlevel < lastDashboardStep ? slot.mlevel : lastDashboardStep;
    const DashboardData& step = GameDataUtils::_dashboardData[index];
    // Time away is taken off an empty slot too; that debt must not eat the new step.
    slot = {.duration = std::max<std::int64_t>(slot.duration, 0) + step.Duration,
            .StrID = "CashX2",
            .Multi = static_cast<int>(step.Multiple),
            .mlevel = std::min(slot.mlevel + 1, lastDashboardStep)};
}

/// One second of a timed slot. Clears the slot when its time is up. Returns whether it still runs.
bool tickSlot(BaseBuff& slot) {
    // An idle slot drops below zero and is cleared again, so ticking it does no harm. A slot with
    // 1 second left ends on this tick.
    if (--slot.duration > 0)
        return true;
    slot = {};
    return false;
}

} // namespace

void MapRoot::AddDefineBuff(std::string_view Type) {
    auto& slots = GameDataUtils::_AllBuffsList;
    if (const EventMultiplier* event = findKind(eventMultipliers, Type)) {
        // Replaces the slot: a second event buff starts its time over instead of adding to it.
        slots[BuffSlot::RandomEvent] = {.duration = static_cast<int>(GameDataUtils::_randomContent.*event->seconds),
                                        .StrID = std::string(Type),
                                        .Multi = event->multi};
    } else if (const PermanentBoost* boost = findKind(permanentBoosts, Type)) {
        DpachBuffState(BuffSlot::Permanent, {.StrID = std::string(Type), .Multi = boost->multi, .isPermanent = true});
    } else if (const Special* special = findKind(specials, Type)) {
        // Only a buff's own end gives the machines back, and one that is replaced never gets there.
        if (slots[BuffSlot::Special].StrID != Type)
            RecoverRandomSPBuff();
        const float seconds = GameDataUtils::_randomContentSP.*special->seconds;
        slots[BuffSlot::Special] = {.duration = static_cast<std::int64_t>(seconds), .StrID = std::string(Type)};
    } else if (Type == "CashX2") {
        takeDashboardStep(slots[BuffSlot::AdvertCash]);
    }
    // Each running slot loses a second at once, so a new buff of 60 seconds shows 59. The keys
    // keep this from starting a second loop beside a pending one.
    LoopCheckBuffState();
    LoopCheckBuffState2();
    LoopCheckBuffState3();
}

void MapRoot::DpachBuffState(int buffindex, const BaseBuff& _Earningbuff) {
    BaseBuff& slot = GameDataUtils::_AllBuffsList[buffindex];
    // The sum has to be taken before the slot is overwritten. "BoostX2" followed by "CashX4" gives
    // 6, under the name "CashX4".
    const int sum = slot.Multi + _Earningbuff.Multi;
    slot = _Earningbuff;
    slot.Multi = sum;
}

void MapRoot::LoopCheckBuffState() {
    BaseBuff& slot = GameDataUtils::_AllBuffsList[BuffSlot::RandomEvent];
    if (!tickSlot(slot))
        return;
    const TimeSpan left(slot.duration);
    buffDuration = fmt::format("{}:{}", left.minutes, left.seconds);
    schedule(&MapRoot::LoopCheckBuffState, 1, "LoopCheckBuffState");
}

void MapRoot::LoopCheckBuffState2() {
    BaseBuff& slot = GameDataUtils::_AllBuffsList[BuffSlot::AdvertCash];
    if (!tickSlot(slot))
        return;
    timeTextBuffADS = TimeSpan(slot.duration).totalHoursText();
    schedule(&MapRoot::LoopCheckBuffState2, 1, "LoopCheckBuffState2");
}

void MapRoot::LoopCheckBuffState3() {
    BaseBuff& slot = GameDataUtils::_AllBuffsList[BuffSlot::Special];
    // This is the time left after the tick below. At 0 the machines have to be given back first,
    // because `tickSlot` wipes the kind. An idle slot gets here as well, for instance when
    // "CashX2" is added.
    duration = static_cast<float>(slot.duration - 1);
    if (duration <= 0)
        RecoverRandomSPBuff();
    if (!tickSlot(slot))
        return;
    timeTextBuffSP = std::to_string(slot.duration);
    schedule(&MapRoot::LoopCheckBuffState3, 1, "LoopCheckBuffState3");
}

void MapRoot::ReduceAllBuffTime() {
    const std::int64_t away = GameDataUtils::timeD_value;
    // Top speed is timed by the clock, but the line stood still meanwhile.
    topSpeedTime += away;
    // A clock that was set back gives a negative time, which would lengthen the countdowns.
    if (away <= 0)
        return;
    // A slot may fall below zero: 100 seconds less 300 away leaves -200, and the next tick clears
    // it. The permanent slot is left out, having no time to lose.
    for (const int slot : {BuffSlot::RandomEvent, BuffSlot::AdvertCash, BuffSlot::Special, BuffSlot::Truck})
        GameDataUtils::_AllBuffsList[slot].duration -= away;
    GameDataUtils::FastCashCD -= away;
    GameDataUtils::FreeDiamondCD -= away;
    GameDataUtils::levelUpCD -= away;
    GameDataUtils::shopGiftColdTime -= away;
}

bool MapRoot::ForbiddenUpdateBuffInfo() {
    return !SpecialBuff::runs(SpecialBuff::SpOutPut) && !SpecialBuff::runs(SpecialBuff::Firepower);
}

// The start sequence calls this after the special slot's first tick, so a buff that ran out
// meanwhile is already gone.
void MapRoot::DispatchBuff() {
    ActualizeRandomSPBuff();
}

} // namespace scrapline
