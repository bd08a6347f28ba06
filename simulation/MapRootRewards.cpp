/*
 * Counts down the waiting times of the rewards, rotates the daily gift and runs the truck's trip.
 * Most counters here lose one per pass, renew the text shown for them and schedule the next pass
 * while time is left. The gift clock instead reads the local time on each pass, so it follows the
 * device's clock and runs without an end.
 */
#include "data/GameDataUtils.h"
#include "framework/CommonFlowEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "framework/TimeHelper.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/MapRoot.h"
#include "simulation/TimeSpan.h"

#include <fmt/core.h>

#include <array>

namespace scrapline {

namespace {

// Indexed by giftID, and its size also sets how many gifts the rotation has.
constexpr std::array<std::string_view, 3> giftEventPrefixes{"Gift600_", "Gift300_", "Gift1500_"};
constexpr int giftCount = giftEventPrefixes.size();
constexpr int lastSecondOfDay = 86399;
constexpr int truckTripSeconds = 28800;

/// The first day seen has the first offer; the next brings another, which then stays.
void rotateGift(const std::string& today) {
    if (GameDataUtils::noBuyGift || GameDataUtils::giftDateTime == today)
        return;
    // An empty date means that no gift has been shown yet.
    if (GameDataUtils::giftDateTime.empty()) {
        GameDataUtils::giftID = 0;
    } else {
        GameDataUtils::giftID = (GameDataUtils::giftID + 1) % giftCount;
        // Makes the test at the top return from now on, which is what keeps this gift in place.
        GameDataUtils::noBuyGift = true;
        CEventMonitor<CEventObj>::DisPatchEvent("SetGiftState");
    }
    // Remembers the day, so the later passes of the same day return at once.
    GameDataUtils::giftDateTime = today;
    GameDataUtils::hasGoneGift = false;
    MapRoot::GiftAnalyticsRecord("Appear");
    CEventMonitor<CEventObj>::DisPatchEvent("UpdateGiftItemInfo");
}

} // namespace

void MapRoot::LoopFastCashCD() {
    // The text is made after the count is lowered, so the last pass shows the zero.
    timeText = TimeSpan(--GameDataUtils::FastCashCD).clockText();
    if (GameDataUtils::FastCashCD > 0)
        schedule(&MapRoot::LoopFastCashCD, 1);
}

void MapRoot::LoopFreeDiamondCD() {
    FreeDiamondCDStr = TimeSpan(--GameDataUtils::FreeDiamondCD).clockText();
    if (GameDataUtils::FreeDiamondCD > 0)
        schedule(&MapRoot::LoopFreeDiamondCD, 1);
}

void MapRoot::LoopMoreDmCD() {
    if (--MoreDmCD > 0)
        schedule(&MapRoot::LoopMoreDmCD, 1);
}

void MapRoot::LoopFreeLevelUpCD() {
    // CheckCarFreeUpgrades opens no panel while this counter is above zero. It calls here right
    // after setting it, so the first unit is taken at once.
    if (--FreeLevelUpCD > 0)
        schedule(&MapRoot::LoopFreeLevelUpCD, 1);
}

void MapRoot::LoopShopGiftTime() {
    constexpr std::string_view key = "LoopShopGiftTime";
    if (--GameDataUtils::shopGiftColdTime > 0) {
        shopGiftTimeStr = TimeSpan(GameDataUtils::shopGiftColdTime).totalHoursText();
        schedule(&MapRoot::LoopShopGiftTime, 1, key);
        return;
    }
    GameDataUtils::shopGiftColdTime = 0;
    // An empty text and a zero are set before the event goes out, so listeners find the finished
    // state.
    shopGiftTimeStr.clear();
    CommonFlowEventMonitor::_ins->DispatchDBEvent("ShopCustonScrollCtrl");
    _mScheduler->UnSchedule(key);
}

void MapRoot::LoopGameGiftTime() {
    const CivilTime now = TimeHelper::GetCurrentTime().local();
    const int secondOfDay = now.hour * 3600 + now.minute * 60 + now.second;
    // The share of the day that is left. At 06:00:00, 21600 seconds have passed, which gives about
    // 0.75 and a text for the remaining 64799 seconds, 17:59:59. At 23:59:59 both are zero.
    gameGiftTimeValue = 1 - static_cast<float>(secondOfDay) / lastSecondOfDay;
    gameGiftTime = TimeSpan(lastSecondOfDay - secondOfDay).clockText();
    rotateGift(fmt::format("{}{}{}", now.year, now.month, now.day));
    CEventMonitor<CEventObj>::DisPatchEvent("GameGiftState");
    schedule(&MapRoot::LoopGameGiftTime, 1, "LoopGameGiftTime");
}

void MapRoot::GiftAnalyticsRecord(std::string_view Str) {
    // An index outside the prefixes sends no event and does not reach the array.
    if (const int gift = GameDataUtils::giftID; gift >= 0 && gift < giftCount)
        SDKSupervisorDemo::GADesignEvent(fmt::format("{}{}", giftEventPrefixes[gift], Str));
}

void MapRoot::BeginTransportTruckAward() {
    // The slot's duration holds the seconds left of the trip and its mlevel the number of loads. A
    // new trip starts when no time is left and no load is waiting.
    BaseBuff& trip = GameDataUtils::_AllBuffsList[BuffSlot::Truck];
    // A truck that has arrived during the video takes the load where it stands.
    if (trip.duration <= 0 && trip.mlevel == 0)
        trip.duration = truckTripSeconds;
    ++trip.mlevel;
    CEventMonitor<CEventObj>::DisPatchEvent("TheInfoOfTruck");
    // Called directly, so the first second is taken at once and a new trip shows 07:59:59. If the
    // truck is already standing, the call goes straight to the arrival.
    LoopTruckPanel();
}

void MapRoot::LoopTruckPanel() {
    BaseBuff& trip = GameDataUtils::_AllBuffsList[BuffSlot::Truck];
    if (--trip.duration > 0) {
        truckDuration = TimeSpan(trip.duration).clockText();
        schedule(&MapRoot::LoopTruckPanel, 1, "LoopTruckPanel");
        return;
    }
    // The decrement above can take a standing truck to -1, so the value is put back to zero.
    trip.duration = 0;
    truckDuration = "00:00:00";
    if (trip.mlevel > 0)
        isGainTruck = true;
    CEventMonitor<CEventObj>::DisPatchEvent("TheInfoOfTruck");
}

} // namespace scrapline
