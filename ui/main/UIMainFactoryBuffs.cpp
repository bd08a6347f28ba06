/*
 * Shows the active buffs in a column and plays the popup for a newly gained star. Four methods run
 * each frame; each reads one slot of GameDataUtils::_AllBuffsList, switches its view on or off by
 * it, and rewrites some texts only when the value has changed. The popup has two phases:
 * ShowUpgradeAnimation fills it and starts the car animation, and after a delay showStarReward
 * swaps the car for the results. Until then the panel cannot be pressed away.
 */
#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "simulation/MapRoot.h"
#include "ui/main/MainScreenKit.h"
#include "ui/main/UIMainFactory.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UI_BuffView.h"

#include <fmt/core.h>

namespace scrapline {

namespace {

// These values index viewNames, uI_BuffViews and _buffNumbers alike, so a new view needs an entry
// at the same position in each.
enum View { EventView, PermanentView, SpecialView, StarView };
constexpr std::string_view viewNames[] = {"RandomEvent", "Buff", "RandomEventSP", "Star"};

/// In the order of their icons' numbers, which start at 1.
constexpr struct {
    std::string_view kind;
    // Names the field rather than holding its value, so the length is read from the settings when
    // a buff comes up, not when this table is built.
    float RandomContentSp::*length;
} specialBuffs[] = {
    {"SpOutPut", &RandomContentSp::SpOutPutTime},
    {"Lubricant", &RandomContentSp::LubricantTime},
    {"Firepower", &RandomContentSp::FirepowerTime},
    {"RareMetals", &RandomContentSp::RareMetalsTime},
};

constexpr int percentPerStar = 2;
constexpr float starRevealTime = 1.1f;
constexpr std::string_view starPaths[] = {"StarList/greyStar/xing", "StarList/greyStar (1)/xing",
                                          "StarList/greyStar (2)/xing"};

// A timed buff counts while some duration is left; a permanent one, tested by isOwned, goes by its
// multiplier and has no time to run out.
bool isRunning(const BaseBuff& slot) {
    return slot.duration > 0 && !slot.StrID.empty();
}

bool isOwned(const BaseBuff& slot) {
    return slot.Multi > 0 && !slot.StrID.empty();
}

} // namespace

void UIMainFactory::bindBuffs() {
    for (std::size_t index = 0; index < uI_BuffViews.size(); ++index) {
        uI_BuffViews[index] = bind("MultipleList")->bind<UI_BuffView>(viewNames[index]);
        uI_BuffViews[index]->object()->active(false);
    }
}

void UIMainFactory::RandomBallbuff() {
    const BaseBuff& slot = GameDataUtils::_AllBuffsList[BuffSlot::RandomEvent];
    const UI_BuffView& view = *uI_BuffViews[EventView];
    view._buffItem->active(isRunning(slot));
    if (!isRunning(slot))
        return;
    if (_buffNumbers[EventView].changes(slot.Multi))
        view._buffItemMainText->text(fmt::format("X{}", slot.Multi));
    view._buffItemTimeText->text(_mapRoot->buffDuration);
}

void UIMainFactory::PermanentBuff() {
    const BaseBuff& slot = GameDataUtils::_AllBuffsList[BuffSlot::Permanent];
    const UI_BuffView& view = *uI_BuffViews[PermanentView];
    view._buffItem->active(isOwned(slot));
    if (isOwned(slot) && _buffNumbers[PermanentView].changes(slot.Multi)) {
        view._buffItemMainText->text(fmt::format("X{}", slot.Multi));
        view._buffItemTimeText->text("Infinite");
    }
}

void UIMainFactory::RandomEventbuff() {
    const BaseBuff& slot = GameDataUtils::_AllBuffsList[BuffSlot::Special];
    const UI_BuffView& view = *uI_BuffViews[SpecialView];
    view._buffItem->active(isRunning(slot));
    if (!isRunning(slot))
        return;
    // The icon and the whole length are looked up only when the kind changes. A kind that is not
    // in the table leaves both as they were.
    if (_specialBuffKind.changes(slot.StrID)) {
        for (int index = 0; index < std::ssize(specialBuffs); ++index)
            if (specialBuffs[index].kind == slot.StrID) {
                view._itemImage->sprite(LoadTexturePackageImage(index + 1));
                buffallAmount = GameDataUtils::_randomContentSP.*specialBuffs[index].length;
            }
        view._itemImage->object()->active(true);
        view._buffItemMainText->object()->active(false);
    }
    // The check on buffallAmount guards the division. With a whole length of 60 and 45 seconds
    // left, the fill is 0.75.
    if (!_mapRoot->timeTextBuffSP.empty() && buffallAmount > 0) {
        view._buffItemTimeText->text(_mapRoot->timeTextBuffSP);
        view._itemImagefill->fillAmount(static_cast<float>(slot.duration) / buffallAmount);
    }
}

void UIMainFactory::StarPermanentBuff() {
    const BaseBuff& slot = GameDataUtils::_AllBuffsList[BuffSlot::Stars];
    const UI_BuffView& view = *uI_BuffViews[StarView];
    view._buffItem->active(isOwned(slot));
    // A Multi of 7 shows as 14%. The product is taken in 64 bits, so a large value cannot overflow
    // an int.
    if (isOwned(slot) && _buffNumbers[StarView].changes(slot.Multi))
        view._buffItemTimeText->text(fmt::format("{}%", std::int64_t{percentPerStar} * slot.Multi));
}

const Sprite* UIMainFactory::LoadTexturePackageImage(int BuffIndex) {
    return packSprite(fmt::format("Buff0{}", BuffIndex));
}

void UIMainFactory::bindStarPopup() {
    upgradePanel = bind<Button>("UpgradePanel");
    for (std::size_t index = 0; index < _starAnimation.size(); ++index)
        _starAnimation[index] = upgradePanel->bind<Animation>(starPaths[index]);
    _carAnimation = upgradePanel->bind<Animator>("convert_cat");
    _carSprite = _carAnimation->bind<SpriteRenderer>("Car");
    starCountText = upgradePanel->bind<Text>("StarCountText");
    descriptsText = upgradePanel->bind<Text>("DescriptionText");
    carImage = upgradePanel->bind<Image>("CarImage");
    StarUpImage = upgradePanel->bind<Image>("Image");
    upgradePanel->onClick.add(this, [this] { upgradePanel->object()->active(false); });
}

void UIMainFactory::ShowUpgradeAnimation(const CEventObj* star) {
    if (!star)
        return;
    upgradePanel->object()->active(true);
    showStarReward(false);
    for (int index = 0; index < std::ssize(_starAnimation); ++index) {
        // With an index of 1, stars 0 and 1 are lit and just star 1 plays its animation.
        _starAnimation[index]->object()->active(index <= star->starAniamtionIndex);
        if (index == star->starAniamtionIndex)
            _starAnimation[index]->play();
    }
    _carSprite->sprite(star->carAnimationSprite);
    _carAnimation->play("convert_cat", 0.0f);
    carImage->sprite(star->carAnimationSprite);
    carImage->setNativeSize();

    UpdateTopStarCount();
    // The total is taken to include the new star, so the old profit is worked out from one star
    // fewer: 5 stars read as +8% => +10%.
    const int stars = GameDataUtils::_totalStarCount();
    starCountText->text(fmt::format("X{}", stars));
    descriptsText->text(fmt::format("{}\n+{}%<color=#FBE330>  =>  </color><color=#05FB27>+{}%</color>",
                                    localized("All car profit"), percentPerStar * (stars - 1), percentPerStar * stars));
    runLater(this, starRevealTime, [this] { showStarReward(true); });
}

// Called with false at first and with true after starRevealTime. A click on the panel closes it,
// so holding back interactable keeps the popup open through the car animation.
void UIMainFactory::showStarReward(bool revealed) {
    upgradePanel->interactable(revealed);
    _carAnimation->object()->active(!revealed);
    for (SceneObject* part :
         {carImage->object(), starCountText->object(), descriptsText->object(), StarUpImage->object()})
        part->active(revealed);
    if (revealed)
        carImage->bind<Animation>()->play();
}

} // namespace scrapline
