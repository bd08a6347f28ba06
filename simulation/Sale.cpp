/*
 * Adds the buff slots, a rare piece's level bonus and, while Firepower runs, its level bonus into
 * one multiplier, then scales the worth by it and doubles the result. Level and buffs are read
 * afresh at each call.
 */
#include "simulation/Sale.h"

#include "data/GameDataUtils.h"
#include "simulation/LineState.h"

#include <algorithm>
#include <span>

namespace scrapline {

namespace {

constexpr float bonusPerStar = 0.05f;

/// What is added to the multiplier from a player level on.
struct Band {
    int fromLevel;
    float bonus;
};

// clang-format off
constexpr Band rareBands[]{
    {0, 4},    {16, 10},  {18, 40},  {20, 10},  {22, 20},  {25, 45},  {27, 250}, {29, 30},
    {30, 50},  {35, 70},  {38, 100}, {39, 130}, {42, 175}, {45, 50},  {47, 180}, {50, 350},
    {53, 150}, {55, 280}, {60, 420}, {63, 630}, {68, 910}, {70, 230}, {75, 350}, {80, 300},
};
constexpr Band firepowerBands[]{
    {6, 2},    {16, 4},   {18, 20},  {20, 3},   {22, 5},   {25, 15},  {27, 30},  {28, 50},  {29, 7},
    {30, 10},  {35, 14},  {38, 20},  {39, 46},  {42, 60},  {45, 20},  {47, 50},  {50, 100}, {52, 300},
    {54, 25},  {55, 170}, {60, 255}, {63, 20},  {65, 225}, {68, 325}, {70, 130}, {75, 390}, {80, 180},
};
// clang-format on

float levelBonus(std::span<const Band> bands) {
    // Finds the last band whose fromLevel the player has reached, so the tables must stay in
    // rising order. Bands replace one another: level 19 gives a rare piece 40, not 4 + 10 + 40.
    // Below the first band, as for Firepower before level 6, the bonus is 0.
    const auto above = std::ranges::upper_bound(bands, GameDataUtils::_currentLevel(), {}, &Band::fromLevel);
    return above == bands.begin() ? 0 : std::prev(above)->bonus;
}

float multiplier(bool rare) {
    float sum = 0;
    for (int slot = 0; slot < BuffSlot::Count; ++slot) {
        const auto multi = static_cast<float>(GameDataUtils::_AllBuffsList[slot].Multi);
        // The star slot brings the base of 1: a Multi of 3 adds 1.15 here, but 3 in another slot.
        sum += slot == BuffSlot::Stars ? 1 + bonusPerStar * multi : multi;
    }
    if (sum == 0)
        sum = 1;
    if (rare)
        sum += levelBonus(rareBands);
    if (SpecialBuff::runs(SpecialBuff::Firepower))
        sum += levelBonus(firepowerBands);
    return sum;
}

} // namespace

BigInt saleAmount(const BigInt& worth, bool rare) {
    // Scaled by intshift before truncation, so that the multiplier's fraction survives in a whole
    // number.
    const float thousandths = multiplier(rare) * GameDataUtils::intshift;
    return GameDataUtils::MultiplyBigInteger(worth, BigInt::truncate(thousandths)) * 2;
}

} // namespace scrapline
