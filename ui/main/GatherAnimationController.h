#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace scrapline {

class AnimationManager;
class ParticleSystem;
class SingleParticleSysCtrl;

/// Lets coins or diamonds burst out in the middle of the screen and fly to their counter. The pictures are a fixed set,
/// parked far outside the screen between flights. Stored: "coinCopy" (whose clips scatter the coins), "coinCopyObj".
class GatherAnimationController : public Component {
public:
    using Effects = std::vector<Ref<SingleParticleSysCtrl>>;
    enum Kind { Coins, Diamonds };

    void describe(Description& description) override;
    void OnCreate() override;

    /// `EndPos` is an anchored position of the pictures; `effects` play as they arrive. Any other kind starts nothing.
    void PlayCoinAnimation(Vec2 EndPos, const Effects& effects, int AnimationType);

private:
    void startCoins(Vec2 EndPos);
    void startDiamonds(Vec2 EndPos);
    /// Lets each coin copy's clip send its group off.
    void AnimationCallBack(Vec2 EndPos);
    /// Flies one group of coins.
    void ShowCoinAnimation(Vec2 EndPos, int callBackType);
    /// Flies the next diamond and schedules the one after it.
    void ShowAniamtion(Vec2 EndPos);
    void MyAnimation(SceneObject* picture, Vec2 EndPos, float detl);
    static void PlayeEffectFlyEnd(const Effects& effects);

    std::vector<Ref<AnimationManager>> coinCopy;
    std::vector<Ref<SceneObject>> coinCopyObj, diamondCopyObj;
    Ref<AnimationManager> diamondCopy;
    Ref<ParticleSystem> _flashParticle;
    Effects DiamonEffects, coinCollectEffects;
    /// The next diamond to fly; 0 while none are leaving.
    std::size_t DiamondIndexInList = 0;
    /// Of the latest request.
    int _AnimationType = Coins;
};

} // namespace scrapline
