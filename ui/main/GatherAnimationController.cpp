/*
 * Sends a fixed set of pictures to a target and plays effects as they land. PlayCoinAnimation()
 * stores the effects, moves the burst into view and starts its clips, whose callbacks send the
 * pictures off: coins in the groups of the table below, diamonds one by one on a timer. Both paths
 * end in MyAnimation(), which parks each picture again. OnCreate() has to come first, as it binds
 * the diamond set.
 */
#include "ui/main/GatherAnimationController.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "presentation/SingleParticleSysCtrl.h"
#include "ui/main/AnimationManager.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

constexpr Vec3 parked{4000, 4000, 0}, burstPlace{0, -250, 0};
constexpr float diamondFlightTime = 0.3f, diamondInterval = 0.1f;

/// Runs of `coinCopyObj` that fly together, each sent off by the coin copy at its position.
constexpr struct {
    // Names the callback slot that is filled on the coin copy at the same position as the table
    // row.
    Callback AnimationManager::*start;
    // Half-open: 3 and 6 stand for the coins 3, 4 and 5.
    std::size_t first, end;
    float seconds;
} coinGroups[] = {
    {&AnimationManager::_callCoinback1, 0, 3, 0.4f},  {&AnimationManager::_callCoinback2, 3, 6, 0.4f},
    {&AnimationManager::_callCoinback3, 6, 7, 0.4f},  {&AnimationManager::_callCoinback4, 7, 9, 0.4f},
    {&AnimationManager::_callCoinback5, 9, 12, 0.2f},
};

} // namespace

void GatherAnimationController::describe(Description& description) {
    Component::describe(description);
    description.field("coinCopy", coinCopy);
    description.field("coinCopyObj", coinCopyObj);
}

void GatherAnimationController::OnCreate() {
    diamondCopy = bind<AnimationManager>("diamond_ani");
    _flashParticle = diamondCopy->bind<ParticleSystem>("flash");
    for (Image* picture : diamondCopy->object()->getInChildren<Image>())
        diamondCopyObj.emplace_back(picture->object());
    diamondCopy->object()->position(parked);
    // The copies are stored data and may be missing. Their common parent is moved, so one call
    // hides them together, and startCoins() brings back that same parent.
    if (!coinCopy.empty())
        coinCopy.front()->object()->parent()->position(parked);
}

void GatherAnimationController::PlayCoinAnimation(Vec2 EndPos, const Effects& effects, int AnimationType) {
    _AnimationType = AnimationType;
    if (AnimationType == Coins && !coinCopy.empty()) {
        coinCollectEffects = effects;
        startCoins(EndPos);
    } else if (AnimationType == Diamonds) {
        DiamonEffects = effects;
        startDiamonds(EndPos);
    }
}

void GatherAnimationController::startCoins(Vec2 EndPos) {
    coinCopy.front()->object()->parent()->localPosition(burstPlace);
    for (std::size_t index = 0; index < coinCopy.size(); ++index) {
        Animation* clips = coinCopy[index]->_animation;
        clips->stop();
        // Copy 0 plays "bankonte_ani", copy 1 "bankonte_ani_1", and so on.
        clips->play(index == 0 ? "bankonte_ani" : fmt::format("bankonte_ani_{}", index));
    }
    AnimationCallBack(EndPos);
}

void GatherAnimationController::startDiamonds(Vec2 EndPos) {
    // At any other index diamonds are still leaving, so the burst is not started again and only
    // the callback is replaced.
    if (DiamondIndexInList == 0) {
        diamondCopy->object()->localPosition(burstPlace);
        _flashParticle->play();
        diamondCopy->_animation->play("diamond_ani");
    }
    diamondCopy->_callback = [this, EndPos] { ShowAniamtion(EndPos); };
}

void GatherAnimationController::AnimationCallBack(Vec2 EndPos) {
    // Stops at the shorter of the two: with three copies, only groups 0 to 2 get a callback.
    for (int group = 0; group < std::min(std::ssize(coinGroups), std::ssize(coinCopy)); ++group)
        (*coinCopy[group]).*coinGroups[group].start = [this, EndPos, group] { ShowCoinAnimation(EndPos, group); };
}

void GatherAnimationController::ShowCoinAnimation(Vec2 EndPos, int callBackType) {
    const auto& group = coinGroups[callBackType];
    // The end is cut to the pictures there are: with eight coins, the group from 7 to 9 flies coin
    // 7 alone.
    for (std::size_t index = group.first; index < std::min(group.end, coinCopyObj.size()); ++index)
        MyAnimation(coinCopyObj[index], EndPos, group.seconds);
}

void GatherAnimationController::ShowAniamtion(Vec2 EndPos) {
    // The timer runs once more after the last diamond. With five of them, they leave at 0 to 0.4
    // seconds and the index returns to 0 at 0.5, which lets the next request play the burst.
    if (DiamondIndexInList >= diamondCopyObj.size()) {
        DiamondIndexInList = 0;
        return;
    }
    MyAnimation(diamondCopyObj[DiamondIndexInList++], EndPos, diamondFlightTime);
    runLater(this, diamondInterval, std::bind_front(&GatherAnimationController::ShowAniamtion, this, EndPos),
             "ShowAniamtion");
}

void GatherAnimationController::MyAnimation(SceneObject* picture, Vec2 EndPos, float detl) {
    Tween::anchoredPosition(picture, EndPos, detl).ease(Ease::InCubic).onComplete([this, picture] {
        picture->anchoredPosition(Vec2(parked));
        PlayeEffectFlyEnd(_AnimationType == Coins ? coinCollectEffects : DiamonEffects);
    });
}

void GatherAnimationController::PlayeEffectFlyEnd(const Effects& effects) {
    // Pictures land in quick succession, so a group whose main system still plays is left to
    // finish. One without a main system is skipped.
    for (SingleParticleSysCtrl* group : effects)
        if (const ParticleSystem* first = group->MainParticleSystem(); first && !first->isPlaying())
            group->PlayAllEffect();
}

} // namespace scrapline
