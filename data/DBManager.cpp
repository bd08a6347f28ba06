#include "data/DBManager.h"

#include "data/GameDataUtils.h"
#include "data/TableValue.h"
#include "engine/core/Resources.h"
#include "engine/platform/Prefs.h"

#include <cassert>
#include <tuple>

namespace scrapline {

void DBManager::StartLoading() {
    pTextureManage = VexaTextureManage::getInstance();
    StarLoading();
}

void DBManager::StarLoading() {
    // Saved state comes after the tables that give its first values and its ranges. The player record closes the
    // write gate for a new player, so the first rows must be stored before it.
    static constexpr void (DBManager::*steps[])() = {
        &DBManager::ChooseLanguageFirst,  &DBManager::LoadlanguageInfor,  &DBManager::LoadBigIntIndex,
        &DBManager::LoadBallData,         &DBManager::LoadLevelData,      &DBManager::LoadWorldBallsSprites,
        &DBManager::LoadPartsData,        &DBManager::LoadPartsUserdData, &DBManager::LoadOtherUIOptions,
        &DBManager::LoadUserData,         &DBManager::LoadRandomEvent,    &DBManager::LoadRandomEventSp,
        &DBManager::loadTimeBuffs,        &DBManager::loadStatisticsData, &DBManager::loadGiftsData,
        &DBManager::LoadDailyCheckInData, &DBManager::LoadMissionData,    &DBManager::loadShopPurchaseState,
        &DBManager::loadAchievementsData,
    };
    for (const auto step : steps) {
        (this->*step)();
        // An abandoned run commits nothing, so what the earlier steps wrote never reaches the disk.
        if (Device::abandoned())
            return;
    }
    _loaded = true;
}

void DBManager::SaveData() {
    if (!_loaded || GameDataUtils::IsinGuidance)
        return;
    // A paused game may never come back, so the store gets the waiting money. This run still offers it.
    using Data = GameDataUtils;
    auto accounts = std::tie(Data::waitingMoney, Data::waitingMoneyIsPile, Data::_currentMoney, Data::_collectMoney,
                             Data::_currentExp, Data::LifeTimeCash, Data::_achievementBuriedPoint._LifeTimeCash);
    const auto before = std::apply([](const auto&... account) { return std::tuple(account...); }, accounts);
    Data::takeWaitingMoney();

    SaveBallData();
    SavePartsData();
    SaveUserData();
    SaveAllBuffsState();
    SaveMissionData();
    saveShopPurchaseState();
    SaveAchievementData();
    accounts = before;
}

void DBManager::OnApplicationQuit() {
    SaveData();
}

std::optional<SavedText> DBManager::isOldUser(std::string_view keyword, const Json& written) {
    assert(written.isArray());
    return SavedText::read(keyword, written);
}

std::optional<SavedText> DBManager::isOldUserJobj(std::string_view keyword, const Json& written) {
    assert(written.isObject());
    return SavedText::read(keyword, written);
}

void DBManager::SavePrefGuarded(std::string_view key, std::string_view value) {
    if (!GameDataUtils::IsinGuidance)
        Prefs::setString(key, value);
}

const Json* DBManager::DeserializeObjectJsonObject(std::string_view Path) {
    const Json* json = Resources::json(Path);
    return json && json->isObject() ? json : nullptr;
}

const Json* DBManager::DeserializeObjectJsonArray(std::string_view Path) {
    const Json* json = Resources::json(Path);
    return json && json->isArray() ? json : nullptr;
}

TableValue DBManager::objectTable(std::string_view path) {
    return {path, DeserializeObjectJsonObject(path)};
}

TableValue DBManager::arrayTable(std::string_view path) {
    return {path, DeserializeObjectJsonArray(path)};
}

} // namespace scrapline
