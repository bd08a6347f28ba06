/*
 * Loads and saves the progress that has records of its own beside the player's: timed buffs,
 * mission flags, shop first uses and achievements. A load first puts a new player's state into
 * GameDataUtils and then lays the saved record over it, so what cannot be read has a value to fall
 * back on. The functions that build a record for saving also supply the sample passed to isOldUser
 * or isOldUserJobj. Buff limits, shop rows and unit texts come from LoadOtherUIOptions, which has
 * to run before these loads.
 */
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/SavedRecord.h"
#include "data/TableValue.h"

#include <algorithm>

namespace scrapline {

namespace {

using Data = GameDataUtils;
using Members = RecordReader::Members;

// Existing saves are stored under these names, so changing one would leave the old record unread
// and put that part of the game back to its defaults.
constexpr std::string_view buffsKey = "TimeBuffs", missionsKey = "MissionData", shopKey = "shopPurchaseState",
                           achievementsKey = "AchievementsData", achievementsMember = "AchievementsObj";

// One list of members serves both directions: a RecordWriter copies the slot out and a
// RecordReader fills it, so writing and reading cannot drift apart.
template <class Visit>
void visitBuff(Visit& visit, std::size_t slot) {
    BaseBuff& buff = Data::_AllBuffsList[slot];
    // With 5 dashboard steps the advert buff's level goes up to 4, while the truck's may equal the
    // number of loads itself. The dashboard rows must be loaded by now, since size() - 1 on an
    // empty list would wrap round to a huge limit.
    const std::size_t lastLevel =
        slot == BuffSlot::AdvertCash ? Data::_dashboardData.size() - 1 : Data::_truckAwardData.truckItems.size();
    visit("StrID", buff.StrID);
    visit("Multi", buff.Multi, SavedRange::small());
    visit("duration", buff.duration);
    visit("isPermanent", buff.isPermanent);
    const bool levelIsIndex = slot == BuffSlot::AdvertCash || slot == BuffSlot::Truck;
    visit("mlevel", buff.mlevel, levelIsIndex ? SavedRange::upTo(lastLevel) : SavedRange::small());
}

Json buffSlots() {
    Json slots = Json::array();
    for (std::size_t slot = 0; slot < BuffSlot::Count; ++slot) {
        RecordWriter write;
        visitBuff(write, slot);
        if (Data::_AllBuffsList[slot].StrID.empty())
            write.record.set("StrID", Json());
        slots.push(std::move(write.record));
    }
    return slots;
}

// Only the flag is stored, so a mission is known by its position alone. Reordering the mission
// table, or inserting a row before others, would hand saved flags to different missions.
Json missionFlags() {
    Json flags = Json::array();
    for (const MissionData& mission : Data::MissionData)
        flags.push(Json::object({{"Complete", mission.Complete}}));
    return flags;
}

// The [] lookup would add a false entry for a row that is not in the state yet, which is why
// loadShopPurchaseState sets each one to true before it calls this.
Json shopRecord() {
    RecordWriter write;
    for (const OptionData& row : Data::_ShopOptionData)
        write(row._mStrID, Data::shopPurchaseState[row._mStrID]);
    return std::move(write.record);
}

// The target goes out as text because it is a BigInt, which may outgrow a plain number.
Json achievementsRecord() {
    Json rows = Json::array();
    for (const CurrentAchievementData& entry : Data::_currentAchievementsDatas)
        rows.push(Json::object({{"_StrID", entry._StrID},
                                {"_mLevel", entry._mLevel},
                                {"_reworldNum", entry._reworldNum},
                                {"_targetNum", entry._targetNum.toString()}}));
    return Json().set(achievementsMember, std::move(rows));
}

/// Has `readRow` read each saved row, of which there may be fewer than `most`. A row whose place is not known is not
/// read, since its place is all that says what it is.
void readByPosition(SavedText& saved, std::size_t most, void (*readRow)(RecordReader&, std::size_t)) {
    const Json::Items& rows = saved.json().items();
    saved.expect(rows.size() <= most);
    // The smallest of three limits ends the loop: with 5 saved rows, 3 slots and 5 known places,
    // rows 0 to 2 are read. Slots after that keep what they held before the call.
    for (std::size_t i = 0; i < std::min({rows.size(), most, saved.placed()}); ++i) {
        RecordReader read(saved, rows[i], Members::Optional);
        readRow(read, i);
    }
}

// `level` counts from 0 and must be a valid index, as it is not checked here. LoadAchievementInfor
// fills both lists in step, so one index fits both.
CurrentAchievementData achievementAt(const std::string& kind, int level) {
    const WorldAchievementsData& ladder = Data::_worldAchievementsDatas[kind];
    return {kind, level, ladder.ReworldNum[level], Data::GetBigIntegerInString(ladder.TargetNum[level])};
}

void readAchievements(SavedText& saved) {
    auto& entries = Data::_currentAchievementsDatas;
    // Records are matched by kind, so their saved order does not matter. A kind that the table
    // lacks gives entries.size(), one past the last place.
    const auto records = saved.arrange(achievementsMember, static_cast<int>(entries.size()), [&](const Json& record) {
        const auto entry = std::ranges::find(entries, record["_StrID"].asString(), &CurrentAchievementData::_StrID);
        return static_cast<int>(entry - entries.begin());
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CurrentAchievementData& entry = entries[i];
        RecordReader read(saved, records[i], Members::Required);
        const std::size_t top = Data::_worldAchievementsDatas[entry._StrID].ReworldNum.size() - 1;
        read("_mLevel", entry._mLevel, SavedRange::upTo(top));
        // The level has to be read before this: the entry is rebuilt from the ladder at that
        // level, so a reward or target that then cannot be read keeps the table's value for it and
        // not that of level 0.
        entry = achievementAt(entry._StrID, entry._mLevel);
        read("_reworldNum", entry._reworldNum, SavedRange::small());
        read("_targetNum", entry._targetNum, 1);
    }
}

} // namespace

void DBManager::loadTimeBuffs() {
    Data::_AllBuffsList = {};
    if (auto saved = isOldUser(buffsKey, buffSlots()))
        return readByPosition(*saved, BuffSlot::Count, visitBuff);
    // Spelt out because buffSlots() would write Json() for an empty StrID, where this first record
    // has an empty string.
    const Json blank =
        Json::object({{"StrID", ""}, {"duration", 0}, {"isPermanent", false}, {"mlevel", 0}, {"Multi", 0}});
    SavePrefGuarded(buffsKey, Json::array({blank, blank, blank}).dump());
}

void DBManager::SaveAllBuffsState() {
    SavePrefGuarded(buffsKey, buffSlots().dump());
}

void DBManager::LoadMissionData() {
    for (const TableValue& row : arrayTable("Configs/MissionData").rows()) {
        const std::string name = row["Type"].text();
        const auto type = EnumUtils::missionType(name);
        row["Type"].expect(type.has_value(), "a mission kind");
        // Only a lifetime cash target is multiplied by intshift; an unknown kind keeps a scale of
        // 1. Below, Level counts from 1 and ID from 0.
        const int scale = type == MissionType::LifeTimeCash ? Data::intshift : 1;
        Data::MissionData.push_back({.ID = row["Level"].integer() - 1,
                                     .Target = row["Target"].textBigInteger() * scale,
                                     .Reward = row["Reward"].integer(),
                                     .Type = name});
    }
    if (Device::abandoned())
        return;
    if (auto saved = isOldUser(missionsKey, missionFlags()))
        readByPosition(*saved, Data::MissionData.size(),
                       [](RecordReader& read, std::size_t i) { read("Complete", Data::MissionData[i].Complete); });
}

void DBManager::SaveMissionData() {
    SavePrefGuarded(missionsKey, missionFlags().dump());
}

// Changes memory only, so the caller has to save the flags afterwards, as beginNewDay does.
void DBManager::ReSetMissionData() {
    for (MissionData& mission : Data::MissionData)
        if (EnumUtils::isDailyMission(mission.Type))
            mission.Complete = false;
}

void DBManager::beginNewDay() {
    // The day moves on only once the index has caught up with it: 3 and 3 give day 4, but 2 and 3
    // stay as they are, because && then skips the increment. Going past checkInDays starts the
    // round again.
    if (Data::DailyCheckInIndex == Data::DailyCheckDay && ++Data::DailyCheckDay > Data::checkInDays) {
        Data::DailyCheckDay = 1;
        Data::DailyCheckInIndex = 0;
    }
    ReSetMissionData();
    Data::TimeInApp = 0;
    Data::WachADSNum = 0;
    Data::UpgradesCount = Data::TapSpeedUpCount = Data::TapCarCount = 0;
    // The caller stores the day next, and a pause while the game still loads commits the store without saving the
    // game: a stored day must never stand for counters that were not reset with it.
    SaveUserData();
    // The mission flags have a key of their own, which SaveUserData does not write.
    SaveMissionData();
}

void DBManager::loadShopPurchaseState() {
    for (const OptionData& row : Data::_ShopOptionData)
        Data::shopPurchaseState[row._mStrID] = true;
    if (auto saved = isOldUserJobj(shopKey, shopRecord())) {
        RecordReader read(*saved, saved->json(), Members::Optional);
        // Goes through the known kinds and not the record's members, so a name that the shop table
        // no longer has is not brought back.
        for (auto& [kind, firstUse] : Data::shopPurchaseState)
            read(kind, firstUse);
    }
}

void DBManager::saveShopPurchaseState() {
    SavePrefGuarded(shopKey, shopRecord().dump());
}

// A level's number is its position in both lists. Rows are appended, so a second call for a kind
// would put its levels after the first ones.
void DBManager::LoadAchievementInfor(const TableValue& jarr, std::string_view keyID) {
    WorldAchievementsData& ladder = Data::_worldAchievementsDatas[std::string(keyID)];
    for (const TableValue& level : jarr.rows(1)) {
        ladder.ReworldNum.push_back(level["Reward"].integer());
        ladder.TargetNum.push_back(level["Target"].textBigInteger().toString());
    }
}

void DBManager::loadAchievementsData() {
    const TableValue table = objectTable("Configs/AchievementTarget");
    for (const std::string_view kind : achievementKinds) {
        LoadAchievementInfor(table[kind], kind);
        // Has to come before achievementAt, which takes level 0 of the ladder without checking
        // that there is one.
        if (Device::abandoned())
            return;
        Data::_currentAchievementsDatas.push_back(achievementAt(std::string(kind), 0));
    }
    if (auto saved = isOldUserJobj(achievementsKey, achievementsRecord()))
        readAchievements(*saved);
    else
        SaveAchievementData();
    // Built last, so that it carries the saved values and not those of level 0.
    for (const CurrentAchievementData& entry : Data::_currentAchievementsDatas)
        Data::_achievementsData.push_back({._StrID = entry._StrID,
                                           ._reworldNum = entry._reworldNum,
                                           ._targetNum = entry._targetNum.toString(),
                                           ._unitStr = AchievementsUnitStr[entry._StrID]});
}

void DBManager::SaveAchievementData() {
    SavePrefGuarded(achievementsKey, achievementsRecord().dump());
}

} // namespace scrapline
