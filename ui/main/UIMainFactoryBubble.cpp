/*
 * Runs the bubble that offers a special buff, either free or for a video. AppearSpBUff shows it
 * and has RandomSpBUff draw a kind by weight, then LoopAppearSpBUffCoolDown drains the fill until
 * the offer runs out. A press hides the bubble and passes the drawn text and icon to the game
 * controller, at once or after a video. The text, icon and index of the last draw stay in fields
 * between these steps.
 */
#include "data/GameDataUtils.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "ui/main/UIMainFactory.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UsageLog.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

constexpr int bubblePlacement = 12;
/// The number of the first candidate's icon and analytics keys.
constexpr int firstBuffNumber = 3;
/// Rare metals are offered only with more vehicle kinds than this.
constexpr int vehiclesWithoutRareMetals = 3;
/// One logic frame of draining.
constexpr float drainStep = 0.01f;
constexpr std::string_view drainKey = "LoopAppearSpBUffCoolDown";

std::string analyticsKey(int candidate, std::string_view event) {
    return fmt::format("RandomBuff{}_{}", candidate + firstBuffNumber, event);
}

bool hasFreeBuffsLeft() {
    return GameDataUtils::subscribedCount > 0;
}

// A randomFreetime of zero means free. A free press raises it to at least 1, and from then on a
// buff is free only while subscribedCount lasts.
bool isFreeOfCharge() {
    return GameDataUtils::randomFreetime <= 0 || hasFreeBuffsLeft();
}

} // namespace

void UIMainFactory::bindBubble() {
    randomEventSPtrans = bind("RandomEventSP");
    randomEventAds = randomEventSPtrans->bind("itemImage (1)");
    randomEventSPFill = randomEventSPtrans->bind<Image>("ImageFor");
    randomEventSPBuffImage = randomEventSPtrans->bind<Image>("itemImage");
    onPress(randomEventSPtrans, &UIMainFactory::OnAppearSpBUffBtn);
}

void UIMainFactory::AppearSpBUff() {
    // Free buffs are offered every second; the one on show must not change under the finger.
    if (hasFreeBuffsLeft() && randomEventSPtrans->active())
        return;
    randomEventSPtrans->active(true);
    randomEventSPText = RandomSpBUff();
    if (isFreeOfCharge())
        randomEventAds->active(false);
    else
        UpdateRandomBuffText();
    // A new draw may find a countdown still pending; without the cancel, two chains would run and
    // drain the bubble at twice the speed.
    cancelLater(drainKey);
    LoopAppearSpBUffCoolDown();
}

RandomContentText UIMainFactory::RandomSpBUff() {
    // Works on its own list, since an entry may be erased below. The icon and analytics numbers
    // follow the position in the filtered list, so an entry placed after RareMetals would change
    // its number whenever that one is left out.
    EventWeights allWeightStr = GameDataUtils::_randomContentSP.AllWeight;
    if (SDKSupervisorDemo::CaculateUnluck() <= vehiclesWithoutRareMetals)
        std::erase_if(allWeightStr, [](const auto& candidate) { return candidate.first == "RareMetals"; });
    float total = 0;
    for (const auto& [kind, weight] : allWeightStr)
        total += weight;

    // With weights 70 and 30, a draw of 45 stops at the first kind, as 45 is not above 70; a draw
    // of 85 goes on to the second, where the sum is 100.
    const float drawn = Random::range(0.0f, total);
    float reached = 0;
    for (int index = 0; index < std::ssize(allWeightStr); ++index) {
        reached += allWeightStr[index].second;
        if (drawn > reached)
            continue;
        randomIndex = index;
        SDKSupervisorDemo::GADesignEvent(analyticsKey(index, "Appear"));
        _buffSprite = LoadTexturePackageImage(index + firstBuffNumber);
        randomEventSPBuffImage->sprite(_buffSprite);
        return GetRandomtex(allWeightStr[index].first);
    }
    // Reached when there are no candidates; randomIndex and _buffSprite then keep their earlier
    // values.
    return {};
}

RandomContentText UIMainFactory::GetRandomtex(std::string_view str) {
    const auto& texts = GameDataUtils::_randomContentTextSP;
    const auto found = std::ranges::find(texts, str, &RandomContentText::StrID);
    return found != texts.end() ? *found : RandomContentText();
}

void UIMainFactory::UpdateRandomBuffText() {
    randomEventAds->active(true);
}

void UIMainFactory::LoopAppearSpBUffCoolDown() {
    const float length = GameDataUtils::_randomContentSP.InterValTime;
    // Comparing with the length first also keeps a length of zero away from the division below. At
    // 7.5 of 30 the fill stands at 0.75.
    if (countRandomEventSPFill >= length || !(videoReady() || hasFreeBuffsLeft())) {
        hideBubble();
        return;
    }
    randomEventSPFill->fillAmount(1 - countRandomEventSPFill / length);
    countRandomEventSPFill += drainStep;
    schedule(&UIMainFactory::LoopAppearSpBUffCoolDown, drainStep, drainKey);
}

void UIMainFactory::hideBubble() {
    randomEventSPtrans->active(false);
    countRandomEventSPFill = 0;
    cancelLater(drainKey);
}

void UIMainFactory::OnAppearSpBUffBtn() {
    playButtonSound();
    hideBubble();
    SDKSupervisorDemo::GADesignEvent(analyticsKey(randomIndex, "Click"));
    logFirstUse(GameDataUtils::FirstUseBuff, "3", "ActivateBuff");

    // Holds its own copy of the text and icon, because a video may end after a later offer has
    // replaced the fields.
    const auto handOver = [text = randomEventSPText, icon = _buffSprite] {
        gameController().OpenUIRandomEventSP(text, icon);
    };
    if (isFreeOfCharge()) {
        if (hasFreeBuffsLeft())
            --GameDataUtils::subscribedCount;
        GameDataUtils::randomFreetime = std::max(GameDataUtils::randomFreetime, 1);
        handOver();
    } else {
        SDKSupervisorDemo::GADesignEvent(analyticsKey(randomIndex, "notNewPlayer_Click"));
        const auto watched = [handOver, key = analyticsKey(randomIndex, "Ads")] {
            handOver();
            SDKSupervisorDemo::GADesignEvent(key, {"2"});
        };
        showRewardedVideo(this, bubblePlacement, watched, randomIndex == 0 ? "BuffFire" : "BuffGem");
    }
    OnChainMaskButtonClick();
}

} // namespace scrapline
