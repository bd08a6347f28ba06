/*
 * Pays out a waiting sum that lives in GameDataUtils::waitingMoney, which _money refers to, so the
 * panel and the player's state share one amount. OnShow and OnShowFastCash go through fill, which
 * settles a leftover sum before it stores the new one. The button handlers end in Gather, which
 * credits, closes and, for offline income without a video, asks for an interstitial. A zero _money
 * means there is nothing left to pay: the handlers then ignore presses and OnFrame closes the
 * panel. The video button is polled separately under pollKey.
 */
#include "ui/panels/UIGather.h"

#include "data/GameDataUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/PanelManager.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>

#include <charconv>

namespace scrapline {

namespace {

constexpr int videoMultiple = 5;
constexpr int collectVideoPlacement = 6, offlineVideoPlacement = 7, interstitialPlacement = 3;
constexpr float plainButtonDelay = 2, countUpTime = 1.5f, videoPollTime = 0.1f;
/// With more vehicle kinds than this, analytics no longer counts the player as new.
constexpr int newPlayerVehicles = 2;
constexpr std::string_view delayKey = "DelayCanCloseOffLinePanel", pollKey = "loopCheckAdsShowState";

void acknowledgePress(Button* button) {
    playButtonSound();
    playPressClip(button);
}

void offerCheckIn() {
    if (GameDataUtils::DailyCheckInIndex != GameDataUtils::DailyCheckDay)
        gameController().OpenDailyCheckInPanel();
}

} // namespace

UIGather::UIGather() : AnimatedPanel("UIGatherOpen", "UIGatherClose"), _money(GameDataUtils::waitingMoney) {}

void UIGather::OnCreate() {
    _mGather = bindButton(this, "Panel_Gather/Button_Gather", [this] { OnGather(); });
    _mGatherDouble = bindButton(this, "Panel_Gather/Button_Double", [this] { OnDoubleGather(); });
    _mGatherFastOnly = bindButton(this, "Panel_Gather/Button_GatherFastOnly", [this] { OnGatherFastOnly(); });
    _mGatherText = _mGather->bind<Text>("com/Text");
    _mGatherDoubleText = _mGatherDouble->bind<Text>("com/Text");
    _mGatherFastOnlyText = _mGatherFastOnly->bind<Text>("com/Text");
    buttonBg1 = bind("Panel_Gather/ButtonBG/Image");
    buttonBg2 = bind("Panel_Gather/ButtonBG/Image (1)");
    buttonBg3 = bind("Panel_Gather/ButtonBG/Image (2)");
    _mtopLabel = bind<Text>("Panel_Gather/Text");
    _mGlodLabel = bind<Text>("Panel_Gather/Money");
    setUsable(_mGatherDouble, false);
    // The video button needs a new check after a video. Fast cash hides that button, and a zero
    // sum has nothing to multiply, so neither starts a poll.
    onVideoEnd(this, [this] {
        if (_money.sign() != 0 && _mode != Mode::FastCash)
            awaitVideo();
    });
}

void UIGather::OnFrame() {
    // It was filled with nothing, or was emptied while another panel lay over it.
    if (_money.sign() == 0)
        closeIfOnTop();
}

void UIGather::OnEnter() {
    AnimatedPanel::OnEnter();
    delayClose = true;
    setGrey(_mGather->image(), true);
    // A delay left from an earlier entry would otherwise unlock the button too soon; cancelling it
    // gives the new entry its full two seconds.
    cancelLater(delayKey);
    const auto allowPlainButton = [this] {
        delayClose = false;
        setGrey(_mGather->image(), false);
    };
    runLater(this, plainButtonDelay, allowPlainButton, delayKey);
}

void UIGather::OnExit() {
    playButtonSound();
    AnimatedPanel::OnExit();
}

void UIGather::OnShow(const BigInt& money, bool isCollect) {
    fill(isCollect ? Mode::Collect : Mode::Offline, money);
    if (!isCollect)
        SDKSupervisorDemo::GADesignEvent("OffLine_Appear");
    else if (!GameDataUtils::IsinGuidance)
        SDKSupervisorDemo::GADesignEvent("PlayerLvUp_Appear");

    const std::string caption = localized("Gather");
    _mGatherText->text(caption);
    _mGatherDoubleText->text(fmt::format("{} X{}", caption, videoMultiple));
    GatherNumAnimation(_money, 0);
    awaitVideo();
}

void UIGather::OnShowFastCash(const BigInt& money) {
    fill(Mode::FastCash, money);
    _mGlodLabel->text(moneyText(_money));
    _mGatherFastOnlyText->text(localized("Done!"));
}

void UIGather::fill(Mode mode, BigInt money) {
    // The old sum is credited while _mode still names its source, since credit picks the event
    // from it. With 100 of offline income waiting and a pile of 40 arriving, 100 goes out as
    // UpdateTextMoney and 40 then waits. The parameter is a copy, so emptying the waiting sum
    // cannot change it.
    if (_money.sign() != 0) {
        credit();
        flyCoins();
    }
    _mode = mode;
    _money = std::move(money);
    GameDataUtils::waitingMoneyIsPile = mode == Mode::Collect;
    // A count still running would keep writing the old sum into the label that OnShowFastCash sets
    // directly.
    _countUp.kill();
    cancelLater(pollKey);

    const bool isFastCash = mode == Mode::FastCash;
    _mGather->object()->active(!isFastCash);
    _mGatherDouble->object()->active(!isFastCash);
    _mGatherFastOnly->object()->active(isFastCash);
    buttonBg1->active(!isFastCash);
    buttonBg2->active(!isFastCash);
    buttonBg3->active(isFastCash);
    bind("Panel_Gather/Away")->active(mode == Mode::Offline);
    _mtopLabel->text(localized(mode == Mode::Offline ? "UIGather_1" : "UIGather_0"));
}

void UIGather::OnGather() {
    if (delayClose || _money.sign() == 0)
        return;
    acknowledgePress(_mGather);
    const bool isCollect = _mode == Mode::Collect;
    if (!isCollect || !GameDataUtils::IsinGuidance)
        SDKSupervisorDemo::GADesignEvent(isCollect ? "PlayerLvUp_x1Click" : "OffLine_x1Click");
    if (CaculateUnluck() > newPlayerVehicles)
        SDKSupervisorDemo::GADesignEvent(isCollect ? "Gather_notNewPlayer_x1Click" : "OffLine_notNewPlayer_x1Click");
    Gather(false);
    // Follows Gather so that this panel is closed first: closeIfOnTop would leave it open beneath
    // a check-in panel opened earlier.
    offerCheckIn();
}

void UIGather::OnDoubleGather() {
    if (_money.sign() == 0)
        return;
    acknowledgePress(_mGatherDouble);
    const bool isCollect = _mode == Mode::Collect;
    SDKSupervisorDemo::GADesignEvent(isCollect ? "PlayerLvUp_x2Click" : "OffLine_x2Click");
    showRewardedVideo(
        this, isCollect ? collectVideoPlacement : offlineVideoPlacement, [this] { onVideoWatched(); },
        isCollect ? "" : "OfflineX5");
}

void UIGather::onVideoWatched() {
    if (_money.sign() == 0)
        return;
    // Multiplies the shared waiting sum itself, so credit takes the larger amount: 1200 becomes
    // 6000. The check for zero above covers a sum that was credited while the video ran.
    _money *= videoMultiple;
    Gather(true);
    SDKSupervisorDemo::GADesignEvent(_mode == Mode::Collect ? "PlayerLvUp_Ads" : "OffLine_x2Click_Ads", {"2"});
    offerCheckIn();
}

void UIGather::OnGatherFastOnly() {
    if (_money.sign() == 0)
        return;
    acknowledgePress(_mGatherFastOnly);
    Gather(false);
    offerCheckIn();
}

void UIGather::credit() {
    announceGain(_mode == Mode::Collect ? "GatherMoney" : "UpdateTextMoney", GameDataUtils::takeWaitingMoney());
}

void UIGather::Gather(bool isHasShowADS) {
    credit();
    if (_mode == Mode::Offline && !isHasShowADS)
        SDKSupervisorDemo::_ins->ShowADS(AdType::Interstitial, interstitialPlacement,
                                         [] { SDKSupervisorDemo::GADesignEvent("OffLine_x1Click_Ads", {"1"}); });
    ResetUI();
}

void UIGather::ResetUI() {
    flyCoins();
    closeIfOnTop();
}

void UIGather::closeIfOnTop() {
    cancelLater(pollKey);
    // CloseCurrentPanel acts on the top panel, so without this check another panel lying above
    // would be closed. OnFrame repeats the attempt while the sum is zero.
    if (isTopPanel(object()))
        PanelManager::instance()->CloseCurrentPanel();
}

void UIGather::GatherNumAnimation(const BigInt& money, float beginNum) {
    const std::string moneyNum = moneyText(money);
    float endNum = 0;
    const char* digitsEnd =
        std::from_chars(moneyNum.data(), moneyNum.data() + moneyNum.size(), endNum, std::chars_format::fixed).ptr;
    // The text is split where the number ends: 12.5K would give 12.5 and K, and the label would
    // count from $0.0K to $12.5K in 1.5 seconds. The unit is captured as a copy because the tween
    // outlives moneyNum.
    const auto show = [this, endUnit = std::string(digitsEnd)](float startNum) {
        _mGlodLabel->text(fmt::format("${:.1f}{}", startNum, endUnit));
    };
    show(beginNum);
    _countUp = Tween::between(this, beginNum, endNum, countUpTime, show);
}

void UIGather::awaitVideo() {
    cancelLater(pollKey);
    setUsable(_mGatherDouble, false);
    loopCheckAdsShowState();
}

// Ends itself once a video is ready, else asks again after 0.1 seconds. awaitVideo cancels a
// pending check first, so that two chains do not run side by side.
void UIGather::loopCheckAdsShowState() {
    if (videoReady())
        setUsable(_mGatherDouble, true);
    else
        runLater(
            this, videoPollTime, [this] { loopCheckAdsShowState(); }, pollKey);
}

int UIGather::CaculateUnluck() {
    return SDKSupervisorDemo::CaculateUnluck();
}

} // namespace scrapline
