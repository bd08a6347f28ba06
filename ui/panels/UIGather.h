#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/BigInt.h"
#include "ui/panels/AnimatedPanel.h"

namespace scrapline {

class Text;

/// Hands over a lump sum: the offline income, the collect button's pile or fast cash. It has no close button.
/// An amount that still waits when the panel is filled again, or when the game ends, is credited once.
class UIGather : public AnimatedPanel {
public:
    UIGather();
    void OnCreate() override;
    void OnFrame() override;
    void OnEnter() override;
    void OnExit() override;

    /// The collect button's pile or, without `isCollect`, the offline income: taken once, or five times for a video.
    void OnShow(const BigInt& money, bool isCollect);
    void OnShowFastCash(const BigInt& money);

    void OnGather();
    void OnDoubleGather();
    void OnGatherFastOnly();

private:
    enum class Mode { Offline, Collect, FastCash };

    void fill(Mode mode, BigInt money);
    /// Moves the waiting amount to the player.
    void credit();
    /// Credits and closes; the offline income taken without a video may be followed by an interstitial.
    void Gather(bool isHasShowADS);
    void ResetUI();
    void closeIfOnTop();
    void onVideoWatched();
    void GatherNumAnimation(const BigInt& money, float beginNum);
    /// Greys the video button until a video is ready.
    void awaitVideo();
    void loopCheckAdsShowState();
    /// The number of vehicle kinds bought.
    static int CaculateUnluck();

    Ref<Button> _mGather, _mGatherDouble, _mGatherFastOnly;
    Ref<Text> _mtopLabel, _mGlodLabel, _mGatherText, _mGatherDoubleText, _mGatherFastOnlyText;
    /// Behind the three buttons.
    Ref<SceneObject> buttonBg1, buttonBg2, buttonBg3;
    Mode _mode = Mode::Offline;
    /// Still to be granted. It is kept with the player's state, where a save finds it.
    BigInt& _money;
    /// The plain button ignores presses for a moment, so that the offer of five times as much is seen.
    bool delayClose = false;
    Tween _countUp;
};

} // namespace scrapline
