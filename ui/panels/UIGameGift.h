#pragma once

#include "ui/panels/AnimatedPanel.h"

namespace scrapline {

class Text;
struct GiftsItemsData;

/// Shows the bundle of the day and the time until the next one. It sells nothing.
class UIGameGift : public AnimatedPanel {
public:
    UIGameGift() : AnimatedPanel("UIGameGiftOpen", "UIGameGiftClose") {}
    void OnCreate() override;
    void OnFrame() override;

    void InitGameGiftInfo(const GiftsItemsData& giftInfo, bool timeTextActive);

private:
    void showBundle(const GiftsItemsData& bundle);
    void showCurrentBundle();

    Ref<Text> timeText;
};

} // namespace scrapline
