#pragma once

#include "data/TableRecords.h"
#include "engine/core/BigInt.h"
#include "ui/panels/AnimatedPanel.h"

namespace scrapline {

class Image;
class Text;

/// The offer of a random event: a timed sale multiplier for a video, or money that diamonds or a video multiply.
/// Stored: "adOnlyHeight", "threeChoiceHeight": how tall the frame is in the two layouts.
class UILuck : public AnimatedPanel {
public:
    UILuck() : AnimatedPanel("UILuckOpen", "UILuckClose") {}
    void describe(Description& description) override;
    void OnCreate() override;

    /// Also parks the event's prop until its next drop.
    void ShowInit(const RandomContentText& tex);

    // The three choices. Only the first one taken for an event counts.

    /// Closes at once; the reward follows the video.
    void OnbuttonADS();
    /// Pays diamonds for the multiplied money, or warns that there are too few.
    void OnbuttonNo();
    /// A money event still pays its plain amount.
    void OncloseBtn();

    /// Ends the offer and closes.
    void ReSetRandom();
    void loopCheckAdsShowStateLuck();
    void HideNoButton();
    void showNoButton();

private:
    bool isMoneyEvent() const;
    void arrange(bool withDiamondButton, float frameHeight, float videoButtonY, float descriptionY);

    Ref<Text> Title, sendTitle, MoneyText;
    /// The diamond button's caption and price, and the video button's caption.
    Ref<Text> buttonNoText, buttonDiamondX5Text, buttonADSText;
    Ref<Image> itemImage;
    Ref<SceneObject> buttonNoImage, buttonADSImage;
    Ref<Button> buttonNo, buttonADS, closeBtn;
    Ref<Animation> warnAnim;
    float adOnlyHeight = 0, threeChoiceHeight = 0;

    RandomContentText _currentTex;
    /// The plain amount of a money event.
    BigInt _money;
    /// The event's number in the analytics keys.
    int aplaceID = 0;
    bool _offerOpen = false;
};

} // namespace scrapline
