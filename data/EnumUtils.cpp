/*
 * Pairs the enumerations with their texts. Mission names sit in one array whose positions are the
 * values of MissionType, so both lookups and the daily test depend on that order.
 */
#include "data/EnumUtils.h"

#include <algorithm>
#include <array>

namespace scrapline {

namespace {

// Must list the names in the order of MissionType, since a position here is cast to an enumerator
// and back.
constexpr std::array<std::string_view, 11> missionTypeNames{"OnlineTime",   "ADSNum", "UpgradeTime",  "TapSpeed",
                                                            "TapCar",       "Stars",  "TruckCollect", "Crushed",
                                                            "LifeTimeCash", "GemNum", "SkipDays"};

} // namespace

std::string EnumUtils::GetTexturePackPath(TexturePackPath value) {
    switch (value) {
    case TexturePackPath::UIMain: return "TexturesOnLoad/UIMianTexture";
    case TexturePackPath::BallGroup: return "TexturesOnLoad/BallImageGroup";
    case TexturePackPath::WorldCarTexGroup: return "TexturesOnLoad/WorldCarTexGroup";
    }
    return {};
}

std::string_view EnumUtils::missionTypeName(MissionType type) {
    return missionTypeNames[static_cast<std::size_t>(type)];
}

std::optional<MissionType> EnumUtils::missionType(std::string_view name) {
    const auto found = std::ranges::find(missionTypeNames, name);
    if (found == missionTypeNames.end())
        return std::nullopt;
    return static_cast<MissionType>(found - missionTypeNames.begin());
}

// The comparison works because the daily kinds come first, with TapCar the last of them. An
// unknown name counts as not daily.
bool EnumUtils::isDailyMission(std::string_view name) {
    const auto type = missionType(name);
    return type && *type <= MissionType::TapCar;
}

} // namespace scrapline
