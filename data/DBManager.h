#pragma once

#include "data/SavedText.h"
#include "data/StateRecords.h"
#include "data/TableRecords.h"
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "framework/VexaTextureManage.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

class TableValue;

/// Fills `GameDataUtils` from the tables and the store, and saves it again. It sits on the services object.
///
/// A missing or malformed table abandons the run. Damaged saved state never does: what can be read is kept, the rest
/// takes a new player's values, and the text is set aside by `keepDamaged`.
class DBManager : public Component {
public:
    static constexpr int vehicleCount = 12;
    /// With the three hidden ones.
    static constexpr int partCount = 10;
    static constexpr std::array<std::string_view, 6> achievementKinds{"Curshed",      "TapAndBreak", "GatherIncome",
                                                                      "LifeTimeCash", "TimeInApp",   "BoostTime"};

    /// By achievement kind.
    TextMap<std::string> AchievementsUnitStr;

    // Loading and saving as a whole (DBManager.cpp)

    /// The whole start-up load, once per run.
    void StartLoading();
    /// Saves the whole state; nothing during the tutorial, or when the load did not finish.
    void SaveData();
    void OnApplicationQuit() override;
    /// The saved array or object under a key; nothing when the key is missing or empty. `written` is what the game
    /// would store there now, an array or an object: the names of its members are those by which a damaged text's
    /// members are found.
    static std::optional<SavedText> isOldUser(std::string_view keyword, const Json& written);
    static std::optional<SavedText> isOldUserJobj(std::string_view keyword, const Json& written);
    /// Stores nothing during the tutorial, so that every start repeats it from the first state.
    static void SavePrefGuarded(std::string_view key, std::string_view value);
    /// The table at a resource path; null when it is missing or of the other shape.
    static const Json* DeserializeObjectJsonObject(std::string_view Path);
    static const Json* DeserializeObjectJsonArray(std::string_view Path);

    // Language (DBManagerLanguage.cpp)

    /// The stored language, or else the device's.
    void ChooseLanguageFirst();
    void ChooseLanguageFirst(SystemLanguage _lang);
    /// Loads the texts of the current language and remembers the choice, also during the tutorial.
    void LoadlanguageInfor();

    // A new day (DBManagerProgress.cpp)

    /// Makes the daily missions not complete, in memory.
    void ReSetMissionData();
    /// All that a day change does to the state: the next check-in day if the last one was claimed, the daily missions
    /// and their counters, which go to the store at once. The caller looks after "CurrentDay".
    void beginNewDay();

private:
    void StarLoading();
    static TableValue objectTable(std::string_view path);
    static TableValue arrayTable(std::string_view path);
    static TextMap<std::string> Loadinfor(const TableValue& jarr);

    // Tables (DBManagerTables.cpp)
    void LoadBigIntIndex();
    void LoadBallData();
    void LoadPartsData();
    void LoadOtherUIOptions();
    void LoadRandomEvent();
    void LoadRandomEventSp();
    void loadStatisticsData();
    void loadGiftsData();
    void LoadDailyCheckInData();

    // Vehicle and part rows (DBManagerRows.cpp)
    void LoadLevelData();
    void LoadWorldBallsSprites();
    void LoadPartsUserdData();
    static void LoadData(std::string_view keyWord, std::vector<OptionData>& outOptionLists,
                         const std::vector<WorldBallData>& inWorldData, int length);
    static void AddCurrentPartDatas(const OptionData& row);
    void SaveBallData();
    void SavePartsData();

    // The player record (DBManagerPlayer.cpp)
    void LoadUserData();
    void SaveUserData();

    // Buffs, missions, shop flags and achievements (DBManagerProgress.cpp)
    void loadTimeBuffs();
    void SaveAllBuffsState();
    void LoadMissionData();
    void SaveMissionData();
    void loadShopPurchaseState();
    void saveShopPurchaseState();
    static void LoadAchievementInfor(const TableValue& jarr, std::string_view keyID);
    void loadAchievementsData();
    void SaveAchievementData();

    Ref<VexaTextureManage> pTextureManage;
    bool _loaded = false;
};

} // namespace scrapline
