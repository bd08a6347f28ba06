/*
 * Gives the reward screens their bar fraction, their offer of a second reward with its pause, and
 * their one-time grid layout.
 */
#include "ui/panels/QuestKit.h"

#include "engine/ui/GridLayout.h"
#include "framework/CEventMonitor.h"
#include "simulation/MapRoot.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {
namespace {

constexpr int secondsBetweenOffers = 30;

} // namespace

float fractionOf(BigInt part, BigInt whole) {
    constexpr int exactInFloat = 1'000'000, step = 1000;
    // For a part of 0 or more this also catches a whole of 0, which the division below could not
    // take.
    if (part >= whole)
        return 1;
    // Shrinks both numbers alike, so the ratio stays close: 1,500,000 of 3,000,000 becomes 1,500
    // of 3,000, or 0.5.
    while (whole > exactInFloat) {
        whole /= step;
        part /= step;
    }
    return static_cast<float>(part.toDouble() / whole.toDouble());
}

void offerMoreDiamonds(int count, std::string_view claimed) {
    MapRoot& map = factoryMap();
    if (map.MoreDmCD > 0)
        return;
    CEventObj offer;
    offer.DiamondsCount = count;
    offer.MissionType = claimed;
    CEventMonitor<CEventObj>::DisPatchEvent("OpenMoreDiamondsPanel", offer);
    map.MoreDmCD = secondsBetweenOffers;
    map.LoopMoreDmCD();
}

void layOutOnce(GridLayout* grid, std::string_view key) {
    grid->enabled(true);
    runLater(
        grid, 1, [grid] { grid->enabled(false); }, key);
}

} // namespace scrapline
