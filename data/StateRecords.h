#pragma once

#include "engine/core/BigInt.h"

#include <cstdint>
#include <string>

// The records that change during play. Costs, worths and cash count thousandths of the unit on the screen.

namespace scrapline {

struct Sprite;

/// The state of one vehicle kind.
struct CurrentBallData {
    int _indexID = 0;
    /// The price of the next level, and what one small piece sells for before multipliers.
    BigInt CostBase, WorthBase;
    /// The whole car, the three pieces after the press, and the small piece after the saws.
    const Sprite* _mspriteBig = nullptr;
    const Sprite *_msprite0 = nullptr, *_msprite1 = nullptr, *_msprite2 = nullptr;
    const Sprite* _mspriteSmall = nullptr;
};

/// The state of one machine part.
struct CurrentPartData {
    int _indexID = 0;
    std::string _StrID;
    BigInt CostBase;
    const Sprite* _msprite0 = nullptr;
    /// The value shown on the row, and the one applied to the machine.
    float _mlebelData = 0, _mPartData = 0;
};

/// A row of any option list: vehicles, parts, boosts, shop or settings.
struct OptionData {
    /// Its position, for vehicles and parts.
    int _indexID = 0;
    /// The key of its title.
    std::string _mlebel;
    const Sprite* _msprite = nullptr;
    /// A vehicle's pictures after its first, second and third star.
    const Sprite *_msprite_lv0 = nullptr, *_msprite_lv1 = nullptr, *_msprite_lv2 = nullptr;
    /// A vehicle's worth.
    BigInt _mlebelPrice;
    /// The price of the next level.
    BigInt _mlebelBtntext;
    int _mPromotionLevel = 0;
    bool isNeedGery = false, isLock = false;
    /// It has been bought.
    bool IsUpgrades = false;
    /// A part's shown value and the one applied to the machine.
    float _mlebelData = 0, _mPartData = 0;
    std::string _munitStr;
    bool isMAX = false;
    std::string _mScnedLabel, _mButtonText;
    /// Its kind.
    std::string _mStrID;
    /// A free level for a video is on offer.
    bool isHasVedio = false;
};

/// The progress on one achievement ladder.
struct CurrentAchievementData {
    std::string _StrID;
    /// The levels claimed so far; the reward and the target are those of the next one.
    int _mLevel = 0;
    int _reworldNum = 0;
    BigInt _targetNum;
};

/// A row of the achievements list.
struct AchievementOptionData {
    std::string _StrID, _mLebel;
    int _reworldNum = 0;
    /// Decimal text.
    std::string _targetNum;
    std::string _unitStr;
    bool canGather = false, isMAX = false;
};

/// The lifetime counters behind the six achievement kinds.
struct AchievementBuriedPoint {
    BigInt _CurshedNum, _TapAndBreak, _GatherIncome, _LifeTimeCash, _TimeInApp, _BoostTime;
};

/// One buff slot. A timed one runs while its `duration` is above 0.
struct BaseBuff {
    /// Seconds left.
    std::int64_t duration = 0;
    /// Empty for a slot without a kind.
    std::string StrID;
    int Multi = 0;
    bool isPermanent = false;
    /// The dashboard's step, or the truck's loads.
    int mlevel = 0;
};

/// The places in `GameDataUtils::_AllBuffsList`.
namespace BuffSlot {
enum : int { RandomEvent, Permanent, AdvertCash, Special, Stars, Truck, Count };
} // namespace BuffSlot

struct MissionData {
    /// Its place in the chain of its kind.
    int ID = 0;
    BigInt Target;
    int Reward = 0;
    /// The name of a `MissionType`.
    std::string Type;
    /// The reward has been taken.
    bool Complete = false;
};

} // namespace scrapline
