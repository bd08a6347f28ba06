#pragma once

#include "engine/core/BigInt.h"
#include "engine/scene/SceneObject.h"
#include "framework/Callback.h"

#include <string>

namespace scrapline {

struct Sprite;

/// The payload of a named event. A sender fills only what its listener reads.
struct CEventObj {
    int PlayerID = 0;
    std::string KeyName;
    Callback EventType0;
    /// For the money counter's pop-up.
    BigInt _Money;
    /// Show or hide an exclamation mark or tip.
    bool iShow = false;
    /// Where the reward's button is.
    Vec2 StartPos{0};
    /// What flies to its counter: 0 coins, anything else diamonds.
    int GatherTypeAnim = 0;
    /// The picture and the stars of the upgrade pop-up.
    const Sprite* carAnimationSprite = nullptr;
    int starAniamtionIndex = 0;
    /// The diamonds and the mission kind of a claimed reward.
    int DiamondsCount = 0;
    std::string MissionType;
    Ref<SceneObject> multipleItemTrans;
    /// The vehicle mark comes from a model that can be unlocked.
    bool isUnlock = false;
};

} // namespace scrapline
