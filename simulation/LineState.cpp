/*
 * Tells what drives the machines right now, reading the special buff slot and the parts tables in
 * GameDataUtils afresh on each call and keeping no state here.
 */
#include "simulation/LineState.h"

#include "data/GameDataUtils.h"

namespace scrapline {

bool SpecialBuff::runs(std::string_view kind) {
    const BaseBuff& slot = GameDataUtils::_AllBuffsList[BuffSlot::Special];
    return slot.duration > 0 && slot.StrID == kind;
}

bool SpecialBuff::holdsTopSpeed() {
    return runs(Lubricant) || runs(Firepower);
}

bool SpecialBuff::holds(DrivenPart part) {
    // "Lubricant" leaves output efficiency alone, while "SpOutPut" touches nothing else.
    if (part == DrivenPart::OutputEfficiency)
        return runs(SpOutPut) || runs(Firepower);
    return holdsTopSpeed();
}

float partValue(DrivenPart part) {
    return GameDataUtils::_currentPartDatas[static_cast<size_t>(part)]._mPartData;
}

int partLevel(DrivenPart part) {
    return GameDataUtils::_PartsOptionData[static_cast<size_t>(part)]._mPromotionLevel;
}

} // namespace scrapline
