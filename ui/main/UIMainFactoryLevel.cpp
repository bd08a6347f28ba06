/*
 * Runs the level bar, the button that takes a level once the bar is full, and the offer of a level
 * for a video. The bar is driven by one tween at a time towards `tempfill`, and the button follows
 * the fill on display. After a level is taken, the bar's rise is watched for a while: a slow rise
 * lets the map root's loop consider the offer, a fast one brings the normal button back. A level
 * from a video starts a cool-down in which no new judgement begins.
 */
#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/MapRoot.h"
#include "ui/main/UIMainFactory.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UsageLog.h"

#include <algorithm>

namespace scrapline {

namespace {

constexpr float levelUpAnimationTime = 1;
// After this level the unlock event is no longer sent.
constexpr int lastReportedLevel = 20;
/// A level is offered for a video when the bar rises by less than `slowRise` in `judgementTime` seconds,
/// and never once it is past `nearlyFull`.
constexpr float judgementTime = 60, slowRise = 0.15f, nearlyFull = 0.95f;
constexpr int videoLevelPlacement = 30, videoLevelCoolDown = 7200;
// One key for the waiting judgement, so it can be replaced or cancelled.
constexpr std::string_view judgementKey = "EXP";

/// Above 1 with experience to spare.
float experienceShare() {
    using Data = GameDataUtils;
    const auto tempCurrentExp = static_cast<float>(Data::getIntByUnit(Data::_currentExp, Data::unitlength));
    const auto tempCurrentMaxExp = static_cast<float>(Data::getIntByUnit(Data::_currentLevelMaxExp, Data::unitlength));
    // The lower bound of 1 keeps a maximum of zero from dividing by zero.
    return tempCurrentExp / std::max(tempCurrentMaxExp, 1.0f);
}

} // namespace

void UIMainFactory::bindLevelBar() {
    _collectLevel = bind<Text>("UITop/UILevelUp/Text_CurrentLevel");
    _FillImage = bind<Image>("UITop/UILevelUp/Slider/Forward");
    _LevelSliderTranAnim = bind("UITop/UILevelUp/Slider/Forwardglow");
    _LevelUpBtn = bind<Button>("UITop/UILevelUp/LevelUpbtn");
    _adsLevelUpBtn = bind<Button>("UITop/UILevelUp/ADSLevelUpBtn");
    _LevelUpBtnAnim = _LevelUpBtn->bind<Animation>();
    _adsLevelUpBtnAnim = _adsLevelUpBtn->bind<Animation>();
    onClick(_LevelUpBtn, &UIMainFactory::OnlevelUpBtn);
    onClick(_adsLevelUpBtn, &UIMainFactory::OnADSLevelUpBtn);

    // Emptied first, because CheckLevelUpButtonActive reads the bar.
    _FillImage->fillAmount(0);
    showLevel();
    CheckLevelUpButtonActive();
}

void UIMainFactory::showLevel() {
    _collectLevel->text("LEVEL " + playerLevel());
}

void UIMainFactory::refreshLevelBar() {
    tempfill = experienceShare();
    // The old tween must go, or two would write the bar in turn.
    _barTween.kill();
    // Compared with the clamped share: with a share of 1.4 and a full bar no tween starts.
    if (const float shown = _FillImage->fillAmount(); shown != clamp01(tempfill))
        _barTween = Tween::between(this, shown, tempfill, fillImageTimeRate,
                                   [this](float fill) { _FillImage->fillAmount(fill); });
}

// Goes by the fill on display, not by `tempfill`, so the button wakes when the bar visibly
// arrives. The widgets are touched only when the answer changes.
void UIMainFactory::CheckLevelUpButtonActive() {
    // The tutorial's one car pays for one level. Taken before its step, the tutorial could never end.
    const bool tooEarly = GameDataUtils::IsinGuidance && !inshowguidance;
    if (const bool can = _FillImage->fillAmount() >= 1 && !tooEarly; _canLevelUp.changes(can)) {
        setUsable(_LevelUpBtn, can);
        _LevelSliderTranAnim->active(can);
    }
}

void UIMainFactory::OnlevelUpBtn() {
    // The press began before the spotlight opened, so the spotlight has not seen it.
    if (GameDataUtils::IsinGuidance && !IsGuideBoost)
        onGuidedLevelUpPressed();
    playButtonSound();
    _LevelUpBtnAnim->play();
    // Logged before the level is raised: leaving level 4 sends 4 as "lev" and 5 as "aflev".
    SDKSupervisorDemo::log2TT("gt_levelup", {"lev", "aflev"},
                              {playerLevel(), std::to_string(GameDataUtils::_currentLevel() + 1)});
    _mapRoot->OnlevelUpState(false);
    PlayLevelUpAnim();
    CheckLevelUpButtonActive();
    showLevel();
    GameDataUtils::_achievementBuriedPoint._GatherIncome += 1;
    schedule(&UIMainFactory::JudgeADSLevelUpExp, fillImageTimeRate);
    if (GameDataUtils::_currentLevel() <= lastReportedLevel)
        SDKSupervisorDemo::GADesignEvent_NoKey("Lv_Unlock_" + playerLevel());
}

void UIMainFactory::PlayLevelUpAnim() {
    LevelUpAnimIsPlay = true;
    // Read after OnlevelUpState, so this is what remains towards the next level. With 30 of 120
    // the bar runs from 0 to 0.25.
    tempfill = std::min(experienceShare(), 1.0f);
    _barTween.kill();
    _barTween = Tween::between(this, 0.0f, tempfill, levelUpAnimationTime, [this](float fill) {
        _FillImage->fillAmount(fill);
        // At once, or a second press could count as a level that was not gained.
        if (tempfill < 1)
            CheckLevelUpButtonActive();
    });
    _barTween.onComplete([this] { LevelUpAnimIsPlay = false; });
}

// Does nothing in the tutorial or during the cool-down. Otherwise it replaces a judgement still
// waiting, so the measuring starts afresh with each level.
void UIMainFactory::JudgeADSLevelUpExp() {
    if (GameDataUtils::IsinGuidance || GameDataUtils::levelUpCD > 0)
        return;
    cancelLater(judgementKey);
    // A bar this close to full needs no measuring, and finishJudgement turns the offer down at
    // once.
    if (tempfill > nearlyFull) {
        finishJudgement();
        return;
    }
    // The starting point from which finishJudgement measures the rise.
    previousExp = _FillImage->fillAmount();
    schedule(&UIMainFactory::finishJudgement, judgementTime, judgementKey);
}

void UIMainFactory::finishJudgement() {
    // True means that the offer may be made. From 0.40 to 0.50 the rise is 0.10, slow enough; from
    // 0.40 to 0.60 it is 0.20, and the normal button returns.
    _mapRoot->enoughExp = tempfill <= nearlyFull && _FillImage->fillAmount() - previousExp < slowRise;
    if (!_mapRoot->enoughExp)
        showLevelUpOffer(false);
    _mapRoot->LoopJugdeHasADS();
}

// Only withdraws the offer, when the next level is close. It never makes one.
void UIMainFactory::UpdateADSButtonState() {
    if (tempfill > nearlyFull) {
        _mapRoot->enoughExp = false;
        showLevelUpOffer(false);
    }
}

void UIMainFactory::ShowADSLevelUpBtn() {
    // Keeps the appearance event to one for each time the button comes up.
    if (_adsLevelUpBtn->object()->active())
        return;
    showLevelUpOffer(true);
    SDKSupervisorDemo::GADesignEvent("PlayerFreeLvUp_Appear");
}

void UIMainFactory::ShowOrHideADSLevelUpButton() {
    showLevelUpOffer(false);
}

// The two buttons swap places, so exactly one of them is active.
void UIMainFactory::showLevelUpOffer(bool forVideo) {
    _LevelUpBtn->object()->active(!forVideo);
    _adsLevelUpBtn->object()->active(forVideo);
}

void UIMainFactory::OnADSLevelUpBtn() {
    playButtonSound();
    SDKSupervisorDemo::GADesignEvent("PlayerFreeLvUp_Click");
    _adsLevelUpBtnAnim->play();
    // The level is not given here but in grantVideoLevel, handed over as the callback.
    showRewardedVideo(this, videoLevelPlacement, std::bind_front(&UIMainFactory::grantVideoLevel, this), "UpgradeLev");
}

void UIMainFactory::grantVideoLevel() {
    SDKSupervisorDemo::GADesignEvent("PlayerFreeLvUp_Ads", {"2"});
    // Cleared along with the loop's timer, so that neither can bring the offer back after the
    // level is granted.
    _mapRoot->enoughExp = false;
    cancelLater("LoopJugdeHasADS");
    // A judgement under way would bring the offer back within its rest.
    cancelLater(judgementKey);
    _mapRoot->OnlevelUpState(true);
    showLevel();
    GameDataUtils::_achievementBuriedPoint._GatherIncome += 1;
    showLevelUpOffer(false);
    // Set before the countdown starts. While it is above zero JudgeADSLevelUpExp returns early.
    GameDataUtils::levelUpCD = videoLevelCoolDown;
    _mapRoot->LoopLevelUpCD();
}

} // namespace scrapline
