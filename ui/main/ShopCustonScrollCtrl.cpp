/*
 * Supplies the shop list with its template, refresh key and records, and leaves the work to the
 * base class.
 */
#include "ui/main/ShopCustonScrollCtrl.h"

#include "data/GameDataUtils.h"

namespace scrapline {

ShopCustonScrollCtrl::ShopCustonScrollCtrl()
    : OptionScrollCtrl("Prefabs/UI/UIMainFactorySon/Shop/ShopItemCell", "ShopCustonScrollCtrl",
                       GameDataUtils::_ShopOptionData) {}

void ShopCustonScrollCtrl::fillRows() {
    // One name: all rows look alike.
    static constexpr std::string_view pictures[] = {"ICON_GemWarp_new"};
    setPictures(pictures);
}

} // namespace scrapline
