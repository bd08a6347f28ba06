#pragma once

#include "engine/core/BigInt.h"
#include "framework/BaseView.h"

namespace scrapline {

class Button;
class Image;
class Text;

/// Offers a vehicle the worth and cost of ten further levels, for a video or for ten diamonds.
class UILevelUpgrade : public BaseView {
public:
    void OnCreate() override;

    /// The vehicle's worth now, and its worth and cost after ten levels.
    void ShowLevelUpgradePanel(int Index, const BigInt& currentMoney, const BigInt& UpgradedMoney,
                               const BigInt& nextLevelMoney);
    /// Brings the video button up to date, now and every second from now.
    void CheckVedioState();
    void InitLevelUpSelectPanel(int Index, const BigInt& currentMoney, const BigInt& UpgradedMoney);
    /// Closes after showing the result for `timer` seconds; at once for 0.
    void HideLevelUpgradePanel(float timer);

    void OnADSButtonClick();
    void OnDiamondButtonClick();
    void OnCloseButtonClick();

private:
    enum class Payment { Video, Diamonds };

    void takeOffer(Payment payment);
    void showResult(bool shown);

    Ref<Button> ADSButton, diamondButton;
    /// The video button's caption.
    Ref<Text> greyFreeText;
    /// The vehicle and its worth: now, after ten levels, and on the result view.
    Ref<Image> commonLevelImage, strongerLevelImage, strongthLevelImage;
    Ref<Text> commonLevelText, strongerLevelText, strongthLevelText;
    Ref<SceneObject> Panel_Select;
    int _UpgradedIndex = 0;
    /// The cost and the worth after ten levels.
    BigInt _nextLevelMoney, _nextLevelPrice;
};

} // namespace scrapline
