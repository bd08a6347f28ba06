/*
 * Sets up the generic option list for boosts, giving the base class its cell prefab and option
 * data at construction and the pictures when the rows are filled.
 */
#include "ui/main/BoostCustonScrollCtrl.h"

#include "data/GameDataUtils.h"

namespace scrapline {

BoostCustonScrollCtrl::BoostCustonScrollCtrl()
    : OptionScrollCtrl("Prefabs/UI/UIMainFactorySon/Boost/BoostItemCell", "UpdataBootScrollItem",
                       GameDataUtils::_BoostOptionData) {}

void BoostCustonScrollCtrl::fillRows() {
    // Static storage keeps the array alive after this method returns.
    static constexpr std::string_view pictures[] = {"ICON_GemWarp_1",  "ICON_TimeWarp_1", "ICON_TimeWarp_2",
                                                    "ICON_TimeWarp_3", "ICON_TimeWarp_4", "ICON_Multi_2",
                                                    "ICON_Multi_3",    "ICON_Multi_4"};
    setPictures(pictures);
}

} // namespace scrapline
