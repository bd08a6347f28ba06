#pragma once

#include "engine/core/Streams.h"
#include "ui/main/UIClickOptionItem.h"

namespace scrapline {

/// A row of the shop: the hourly "Gift" of diamonds and cash, or "FreeGem", diamonds for a video.
class UIShopOptionItem : public UIClickOptionItem {
public:
    void OnFrame() override;
    void UpdateContent(const OptionData& item) override;

protected:
    void OnBtnClick() override;

private:
    struct Gift;

    bool isGift() const;
    /// Shows the gift; the first look at a new one decides whether it needs a video.
    void HandleShopGift();
    /// Lets the button follow the video's readiness.
    void LoopVideoButton();
    /// Notes that the row has been used.
    void HandleLebleSecondText();
    void grant(const Gift& gift);
    void watchForGift();
    void watchForDiamonds();

    Subscription videoDisposable;
};

} // namespace scrapline
