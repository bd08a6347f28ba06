/*
 * Supplies the settings list with its template, refresh key and records; the base class does the
 * rest.
 */
#include "ui/main/SettingsCustonScrollCtrl.h"

#include "data/GameDataUtils.h"

namespace scrapline {

SettingsCustonScrollCtrl::SettingsCustonScrollCtrl()
    : OptionScrollCtrl("Prefabs/UI/UIMainFactorySon/Settings/SettingsItemCell", "SettingsCustonScrollCtrl",
                       GameDataUtils::_SettingsOptionData) {}

void SettingsCustonScrollCtrl::fillRows() {
    // A single name serves every row.
    static constexpr std::string_view pictures[] = {"ICON_Private"};
    setPictures(pictures);
}

} // namespace scrapline
