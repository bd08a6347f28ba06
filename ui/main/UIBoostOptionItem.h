#pragma once

#include "ui/main/UIClickOptionItem.h"

namespace scrapline {

/// A row of the boost list: free diamonds, fast cash or an income multiplier, for a video or for diamonds.
/// The record's `_mStrID` says which.
class UIBoostOptionItem : public UIClickOptionItem {
public:
    void OnCreate() override;
    void OnFrame() override;
    void UpdateContent(const OptionData& item) override;

protected:
    void OnBtnClick() override;

private:
    enum class Kind { FreeGem, FastCash2H, CashX2, ForDiamonds };
    struct DiamondOffer;

    /// Whether the row's cool-down runs.
    bool isResting() const;
    /// Short of diamonds, it opens the shop and returns false.
    bool buy(const DiamondOffer& offer);
    void watchForDiamonds();
    void watchForFastCash();
    void watchForCashBoost();

    Kind _kind = Kind::ForDiamonds;
    const Sprite *tipads = nullptr, *tipgen = nullptr;
};

} // namespace scrapline
