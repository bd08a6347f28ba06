/*
 * Prepares the records of the machine parts: fillRows() hands the picture names to setPictures(),
 * which calls back into SetItemData() for each row.
 */
#include "ui/main/PatrsCustonScrollCtrl.h"

#include "data/GameDataUtils.h"

namespace scrapline {

PatrsCustonScrollCtrl::PatrsCustonScrollCtrl()
    : OptionScrollCtrl("Prefabs/UI/UIMainFactorySon/Upgrades/PartItemCel", "UpdataPatrsScrollItem",
                       GameDataUtils::_PartsOptionData) {}

Callback PatrsCustonScrollCtrl::refreshListener() {
    return [this] { upPatrsScrollItem(); };
}

void PatrsCustonScrollCtrl::upPatrsScrollItem() {
    SetCellDataNotCreate(_rows);
}

void PatrsCustonScrollCtrl::fillRows() {
    // By position: row 0 recycles, rows 3 to 5 share "ICON_Crush", and rows from 6 on get
    // "ICON_Gravity".
    static constexpr std::string_view pictures[] = {"ICON_Recycle", "ICON_Press", "ICON_Press",  "ICON_Crush",
                                                    "ICON_Crush",   "ICON_Crush", "ICON_Gravity"};
    setPictures(pictures);
}

void PatrsCustonScrollCtrl::SetItemData(OptionData data, int index, const Sprite* sprite) {
    // `data` is a copy, so the title must be set before the base class stores it.
    data._mlebel = data._mStrID;
    OptionScrollCtrl::SetItemData(std::move(data), index, sprite);
}

} // namespace scrapline
