#pragma once

#include "data/StateRecords.h"
#include "framework/BaseController.h"

namespace scrapline {

/// The list of the achievements panel: one row for each kind.
class AchivementsCustonScrollCtrl : public BaseController<AchievementOptionData> {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Refills the rows where they are.
    void upScrollItem();
    /// Does nothing: a row is changed in the game data, and the list is then refilled.
    void SetItemData(const OptionData& /*data*/, int /*index*/, const Sprite* /*sprite*/) {}
};

} // namespace scrapline
