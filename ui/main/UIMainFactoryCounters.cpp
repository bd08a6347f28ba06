/*
 * Writes money, diamonds and stars onto the two top strips and runs the collect button.
 * bindCounters fills the level strip at once, while startCounters fills the collect strip and
 * starts a loop that refreshes the level strip's money and stars, and the level bar, four times a
 * second. Collecting goes through the game controller: OnCollectBtn opens a panel, and the
 * "GatherMoney" event that answers it empties the pile and frees the button.
 */
#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/CEventObj.h"
#include "presentation/SingleParticleSysCtrl.h"
#include "simulation/GameController.h"
#include "ui/main/GatherAnimationController.h"
#include "ui/main/MainScreenKit.h"
#include "ui/main/UIMainFactory.h"
#include "ui/panels/ScreenKit.h"

namespace scrapline {

namespace {

constexpr float tipTime = 1;
constexpr std::string_view tipKey = "_collectTopTips";

GatherAnimationController::Effects effectsBelow(SceneObject* counter) {
    const auto groups = counter->getInChildren<SingleParticleSysCtrl>();
    return {groups.begin(), groups.end()};
}

} // namespace

void UIMainFactory::bindCounters() {
    _currentMoney = bind<Text>("UITop/TopPanle/Text_CurrentMoney");
    _currentDiamond = bind<Text>("UITop/TopPanle/GemCount/Panel_Count/Text_Count");
    _collectTopTips = bind<Text>("UITop/TopPanle/CollectTipsText");
    _collectBtn = bind<Button>("UITop/TopPanle/Button_Collect");
    _collectBtnAnim = _collectBtn->bind<Animation>();
    _collectMoney = _collectBtn->bind<Text>("Text_Money");
    _currentMoney2 = bind<Text>("UITop/UILevelUp/Text_CurrentMoney");
    _currentDiamond2 = bind<Text>("UITop/UILevelUp/GemCount/Panel_Count/Text_Count");
    starCount = bind<Text>("UITop/UILevelUp/StarCount/Panel_Count/Text_Count");
    diamondCollectEffects = effectsBelow(bind("UITop/UILevelUp/GemCount/Panel_Count/ICON_Gem"));
    coinCollectEffects = effectsBelow(_currentMoney2->object());
    _coinAnimation = bind<GatherAnimationController>("CoinAnimation");
    onClick(_collectBtn, &UIMainFactory::OnCollectBtn);

    UpdateOnlyCollectMoney();
    UpGentext();
    UpdateTopStarCount();
}

void UIMainFactory::startCounters() {
    _currentMoney->text(moneyText(GameDataUtils::_currentMoney));
    _collectMoney->text("$" + moneyText(GameDataUtils::_collectMoney, 2));
    _currentDiamond->text(numberText(GameDataUtils::_currentDiamond()));
    LoopShowCollectStr();
}

void UIMainFactory::UpdateOnlyCollectMoney() {
    _currentMoney2->text("$" + moneyText(GameDataUtils::_currentMoney, 2));
}

// The sum is rewritten either way; a null gain just skips the tip.
void UIMainFactory::UpdateTextMoney(const CEventObj* gain) {
    _currentMoney->text(moneyText(GameDataUtils::_currentMoney, 2));
    if (gain)
        ShowGatherTips(gain->_Money);
}

void UIMainFactory::UpGentext() {
    _currentDiamond2->text(numberText(GameDataUtils::_currentDiamond()));
}

void UIMainFactory::UpdateTopStarCount() {
    starCount->text(std::to_string(GameDataUtils::_totalStarCount()));
}

void UIMainFactory::ShowGatherTips(const BigInt& Money) {
    _collectTopTips->text("+$" + moneyText(Money));
    const auto clear = [this] { _collectTopTips->text(""); };
    // Without the cancel, a second gain would be wiped by the first one's timer: with tips at 0
    // and 0.6 seconds, the text clears at 1.6 and not at 1.
    cancelLater(tipKey);
    runLater(this, tipTime, clear, tipKey);
}

void UIMainFactory::LoopShowCollectStr() {
    UpdateOnlyCollectMoney();
    // Free levels can bring a star without the popup that would announce it.
    UpdateTopStarCount();
    // The flag leaves the bar to the level-up animation while that runs; the texts and the button
    // are still refreshed.
    if (!LevelUpAnimIsPlay)
        refreshLevelBar();
    CheckLevelUpButtonActive();
    schedule(&UIMainFactory::LoopShowCollectStr, fillImageTimeRate);
}

void UIMainFactory::OnCollectBtn() {
    // An empty pile opens nothing, and isOpenUIGather blocks a second press until GatherMoney
    // clears it.
    if (GameDataUtils::_collectMoney.sign() <= 0 || isOpenUIGather)
        return;
    isOpenUIGather = true;
    _collectBtnAnim->play();
    gameController().OpenUIGather(GameDataUtils::_collectMoney, true);
    GameDataUtils::_achievementBuriedPoint._GatherIncome += 1;
}

void UIMainFactory::GatherMoney(const CEventObj* gain) {
    // Cleared before gain is looked at, so the button works again even when the event carries no
    // object.
    isOpenUIGather = false;
    if (gain)
        ShowGatherTips(gain->_Money);
    // The panel has counted the pile as money and as lifetime cash.
    GameDataUtils::_collectMoney = 0;
    UpdateOnlyCollectMoney();
}

void UIMainFactory::ShowCoinAnimation(const CEventObj* flight) {
    if (!flight)
        return;
    // Any type other than Coins flies to the diamond counter with the diamond effects.
    const bool coins = flight->GatherTypeAnim == GatherAnimationController::Coins;
    _coinAnimation->PlayCoinAnimation(coins ? endCoinPos : endDiamondPos,
                                      coins ? coinCollectEffects : diamondCollectEffects, flight->GatherTypeAnim);
}

// Rewrites no text itself; once the refresh loop runs, the level strip shows the new sum at its
// next tick, about a quarter of a second later at most.
void UIMainFactory::AddGlodBtn() {
    GameDataUtils::_currentMoney =
        GameDataUtils::MultiplyBigInteger(GameDataUtils::_currentMoney, GameDataUtils::intshift2);
}

} // namespace scrapline
