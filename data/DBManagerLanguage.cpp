/*
 * Chooses the language and loads its texts. `ChooseLanguageFirst` leaves a short code in
 * `GameDataUtils::CurrentLanguage`, and `LoadlanguageInfor` reads the table column of that name,
 * so the choice must come first. The code is then stored, and the next start prefers it to the
 * device's language.
 */
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/TableValue.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace scrapline {

namespace {

constexpr std::string_view languageKey = "mLanguage";

struct Language {
    SystemLanguage device;
    std::string_view code;
};

/// The first one also serves every language that is not listed.
constexpr Language languages[] = {
    {SystemLanguage::English, "EN"},
    {SystemLanguage::Arabic, "AR"},
    {SystemLanguage::Chinese, "CN"},
    {SystemLanguage::ChineseSimplified, "CN"},
    {SystemLanguage::ChineseTraditional, "CN"},
    {SystemLanguage::Dutch, "NED"},
    {SystemLanguage::French, "FR"},
    {SystemLanguage::German, "DE"},
    {SystemLanguage::Japanese, "JP"},
    {SystemLanguage::Korean, "KR"},
    {SystemLanguage::Russian, "RU"},
};

} // namespace

void DBManager::ChooseLanguageFirst() {
    const std::string stored = Prefs::getString(languageKey);
    // "CN" finds the first of its three rows, which loses nothing, as all three lead back to "CN".
    // A stored text that matches no row gives way to the device's language.
    const auto known = std::ranges::find(languages, stored, &Language::code);
    ChooseLanguageFirst(known == std::end(languages) ? Device::language() : known->device);
}

void DBManager::ChooseLanguageFirst(SystemLanguage _lang) {
    const auto known = std::ranges::find(languages, _lang, &Language::device);
    GameDataUtils::CurrentLanguage = (known == std::end(languages) ? languages[0] : *known).code;
}

void DBManager::LoadlanguageInfor() {
    const TableValue table = objectTable("Configs/Language");
    // The whole structure is replaced, so no text of the former language remains.
    GameDataUtils::_languageInfor = {.VehicleInfor = Loadinfor(table["Vehicle"]),
                                     .Upgrades = Loadinfor(table["Upgrades"]),
                                     .Boosts = Loadinfor(table["Boosts"]),
                                     .Shop = Loadinfor(table["Shop"]),
                                     .Settings = Loadinfor(table["Settings"]),
                                     .Achievements = Loadinfor(table["Achievements"]),
                                     .UnitStr = Loadinfor(table["unti"])};
    // Set on each load, so leaving Japanese turns it off again.
    TextLayout::assumeJapanese(GameDataUtils::CurrentLanguage == "JP");
    // Written directly, because `SavePrefGuarded` would store nothing during the tutorial.
    Prefs::setString(languageKey, GameDataUtils::CurrentLanguage);
}

TextMap<std::string> DBManager::Loadinfor(const TableValue& jarr) {
    TextMap<std::string> texts;
    for (const TableValue& row : jarr.rows()) {
        const std::string id = row["ID"].name();
        // `emplace` keeps the first row of a repeated ID; later ones are logged and dropped.
        if (!texts.emplace(id, row[GameDataUtils::CurrentLanguage].text()).second)
            Log::error("数据表存在相同ID ------- " + id);
    }
    return texts;
}

} // namespace scrapline
