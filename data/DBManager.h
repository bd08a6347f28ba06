#pragma once

#include "data/StateRecords.h"
#include "data/TableRecords.h"
#include "engine/core/Json.h"
#include "engine/platform/Device.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

/// Fills `GameDataUtils` from the tables and the store, and saves it again. It sits on the services object.
class DBManager : public Component {
public:
    /// By achievement kind.
    TextMap<std::string> AchievementsUnitStr;

    void OnApplicationQuit() override;

    /// The whole start-up load, once per run. A missing or malformed table abandons the run.
    void StartLoading();

    // Language

    /// The stored language, or else the device's.
    void ChooseLanguageFirst();
    void ChooseLanguageFirst(SystemLanguage _lang);
    /// Loads the texts of the current language and remembers the choice, also during the tutorial.
    void LoadlanguageInfor();

    // Saving

    /// Saves the whole state; nothing during the tutorial.
    void SaveData();

    // A new day

    /// Makes the daily missions not complete, in memory.
    void ReSetMissionData();
    /// All that a day change does to the state: the next check-in day if the last one was claimed, the daily missions
    /// and their counters. The caller looks after "CurrentDay".
    void beginNewDay();
};

} // namespace scrapline
