#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scrapline {

/// The first five are the daily missions.
enum class MissionType {
    OnlineTime,
    ADSNum,
    UpgradeTime,
    TapSpeed,
    TapCar,
    Stars,
    TruckCollect,
    Crushed,
    LifeTimeCash,
    GemNum,
    SkipDays,
};

enum class TexturePackPath { UIMain, BallGroup, WorldCarTexGroup };

/// The texts that go with the enumerations.
class EnumUtils {
public:
    /// The atlas's resource folder; empty for a value that is none of the three.
    static std::string GetTexturePackPath(TexturePackPath value);

    /// As `MissionData::Type` holds it.
    static std::string_view missionTypeName(MissionType type);
    static std::optional<MissionType> missionType(std::string_view name);
    /// Whether missions of the kind of that name start again every day.
    static bool isDailyMission(std::string_view name);
};

} // namespace scrapline
