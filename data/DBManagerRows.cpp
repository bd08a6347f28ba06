/*
 * Builds the vehicle and part rows from their tables, lays the saved rows over them and writes
 * them back. A load makes a new player's rows, reads the save through the same visitors that write
 * it, and then mends what could not be read from the row's level and table. The finished rows fill
 * the lists of current vehicles and parts. `_indexID` holds this together, being at once a row's
 * place in its list, its table index and its key in the save. The tables must therefore be loaded
 * first, and the sprites after the vehicles.
 */
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/SavedRecord.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

using Data = GameDataUtils;

constexpr std::string_view vehiclesKey = "LevelData", partsKey = "PartsUserdData";

/// The members with which both kinds of row end.
template <class Visit>
void visitPurchase(Visit& visit, OptionData& row) {
    // The 1 is the least price accepted, which leaves 0 free to mark an unread one between
    // readRows and mendMoney.
    visit("_mlebelBtntext", row._mlebelBtntext, 1);
    visit("_mPromotionLevel", row._mPromotionLevel, SavedRange::small());
    visit("isNeedGery", row.isNeedGery);
    visit("isLock", row.isLock);
    visit("isUpgrades", row.IsUpgrades);
}

// Only vehicles save `_mlebelPrice`, their worth. Parts have none, which is why mendPart passes
// false to mendMoney.
template <class Visit>
void visitVehicle(Visit& visit, OptionData& row) {
    visit("_mlebelPrice", row._mlebelPrice, 1);
    visitPurchase(visit, row);
}

// The unit and label data are read over those of the table, so a later change to them there does
// not reach a row saved with the old ones.
template <class Visit>
void visitPart(Visit& visit, OptionData& row) {
    visit("_mStrID", row._mStrID);
    visit("_munitStr", row._munitStr);
    visit("_mPartData", row._mPartData);
    visit("_mlebelData", row._mlebelData);
    visitPurchase(visit, row);
}

// Takes the rows by value because the visitors, shared with reading, need rows they could change.
// `_indexID` is written here and not in a visitor, so that reading can never overwrite it.
Json writeRows(std::vector<OptionData> rows, void (*visitRow)(RecordWriter&, OptionData&)) {
    Json list = Json::array();
    for (OptionData& row : rows) {
        RecordWriter write;
        write("_indexID", row._indexID);
        visitRow(write, row);
        list.push(std::move(write.record));
    }
    return list;
}

/// Lays what is saved over a new player's rows. Their number and their `_indexID` stay.
void readRows(SavedText& saved, std::vector<OptionData>& rows, void (*visitRow)(RecordReader&, OptionData&)) {
    // Each saved row finds its place by `_indexID`, whatever its order in the save. A row without
    // an integer there answers -1, which is no place.
    const auto records = saved.arrange({}, static_cast<int>(rows.size()), [](const Json& record) {
        return record["_indexID"].isInteger() ? record["_indexID"].asInt() : -1;
    });
    for (OptionData& row : rows) {
        const Json& record = records[row._indexID];
        // A price or worth that cannot be read is worked out from the level afterwards.
        row._mlebelPrice = row._mlebelBtntext = 0;
        // A row that has lost its flags is still owned if it has levels.
        if (record["_mPromotionLevel"].asInt() > 0) {
            // Set before the read, so that flags which can be read still have the last word.
            row.isLock = false;
            row.IsUpgrades = true;
        }
        RecordReader read(saved, record, RecordReader::Members::Required);
        visitRow(read, row);
    }
}

// The table holds the cost in thousandths, with index0 as its power of a thousand; the cast drops
// whatever is finer than a thousandth.
BigInt firstCost(const WorldBallData& table) {
    return Data::getBigInteger(static_cast<int>(table.CostBase), table.index0);
}

BigInt firstWorth(const WorldBallData& table) {
    return Data::getBigInteger(static_cast<int>(table.WorthBase), table.index1);
}

/// What the purchases of `level` levels make of a first value: each multiplies it by the factor, in thousandths.
BigInt grownTo(BigInt value, float factor, int level) {
    // Far beyond play, and short of the digits that a saved number may have.
    constexpr int highestWorkedOut = 1000;
    // With a factor of 1100 and level 2, 1000 becomes 1100 and then 1210; level 0 returns the
    // first value as it is. A row at level 5000 keeps its level, but its price is that of level
    // 1000.
    for (int reached = 0; reached < std::min(level, highestWorkedOut); ++reached)
        value = Data::MultiplyBigInteger(value, static_cast<int>(factor));
    return value;
}

/// Gives a row whose price (and, if it has one, worth) could not be read those of its level.
void mendMoney(OptionData& row, const WorldBallData& table, bool hasWorth) {
    // Zero is the mark that readRows left. A price that was read stays as saved, even if the table
    // would now give another.
    if (row._mlebelBtntext.sign() == 0)
        row._mlebelBtntext = grownTo(firstCost(table), table.CostFactor, row._mPromotionLevel);
    if (hasWorth && row._mlebelPrice.sign() == 0)
        row._mlebelPrice = grownTo(firstWorth(table), table.WorthFactor, row._mPromotionLevel);
}

/// Keeps the machines from values that would wreck them, such as a million teeth or no time between two cars.
void mendPart(SavedText& saved, OptionData& row, const WorldBallData& table) {
    mendMoney(row, table, false);
    if (!saved.expect(row._mStrID == table.Name))
        row._mStrID = table.Name;
    // A save from before the table was last tuned may lie somewhat outside its range.
    constexpr float leeway = 2;
    // DataMin need not be the smaller end, and std::clamp needs its limits in order. With 4 and 1,
    // a saved value from 0.5 to 8 is kept as it is, while 10 becomes 4 and 0.2 becomes 1.
    const auto [low, high] = std::minmax(table.DataMin, table.DataMax);
    if (!saved.expect(row._mPartData >= low / leeway && row._mPartData <= high * leeway))
        row._mPartData = std::clamp(row._mPartData, low, high);
}

} // namespace

// Needs at least vehicleCount rows from LoadBallData. The defaults are made first because they are
// both the sample for isOldUser and the rows that the save is laid over.
void DBManager::LoadLevelData() {
    std::vector<OptionData>& rows = Data::_ballOptionData;
    for (int i = 0; i < vehicleCount; ++i) {
        const WorldBallData& table = Data::_worldBallDatas[i];
        rows.push_back(
            {._indexID = i, ._mlebelPrice = firstWorth(table), ._mlebelBtntext = firstCost(table), .isLock = true});
    }
    if (auto saved = isOldUser(vehiclesKey, writeRows(rows, visitVehicle))) {
        readRows(*saved, rows, visitVehicle);
        for (OptionData& row : rows)
            mendMoney(row, Data::_worldBallDatas[row._indexID], true);
    } else {
        // `rows` refers to the list in GameDataUtils, so this writes the defaults just made.
        SaveBallData();
    }
    // Taken after the mending, so that the copies hold the worked-out prices and not the zeros of
    // unread ones.
    Data::LevelArray = writeRows(rows, visitVehicle);
    for (const OptionData& row : rows)
        Data::_currentBallDatas.push_back({row._indexID, row._mlebelBtntext, row._mlebelPrice});
}

void DBManager::LoadWorldBallsSprites() {
    const std::string folder = EnumUtils::GetTexturePackPath(TexturePackPath::WorldCarTexGroup);
    const auto sprite = [&](const std::string& name) { return pTextureManage->LoadAtlasSprite(folder, name); };
    for (CurrentBallData& state : Data::_currentBallDatas) {
        const int level = Data::_ballOptionData[state._indexID]._mPromotionLevel;
        // The band is the number of thresholds that level + 1 has reached. If they were 10 and 25,
        // the first vehicle at promotion level 8 would look like "Car1", and at level 9 like
        // "Car1_1".
        const auto band = std::ranges::count_if(Data::_LevelPromis, [&](int from) { return level + 1 >= from; });
        const std::string car = fmt::format("Car{}", state._indexID + 1);
        const std::string look = band == 0 ? car : fmt::format("{}_{}", car, band);
        state._mspriteBig = sprite(look);
        state._msprite0 = sprite(look + "_Detail1");
        state._msprite1 = sprite(look + "_Detail2");
        state._msprite2 = sprite(look + "_Detail3");
        // Built from the plain car name, so the small picture stays the same in each band.
        state._mspriteSmall = sprite(car + "_Min");
    }
}

void DBManager::LoadData(std::string_view keyWord, std::vector<OptionData>& outOptionLists,
                         const std::vector<WorldBallData>& inWorldData, int length) {
    outOptionLists.clear();
    for (int i = 0; i < length; ++i) {
        const WorldBallData& table = inWorldData[i];
        // A part is owned from the start and begins at DataMin, unlike a vehicle, which begins
        // locked.
        outOptionLists.push_back({._indexID = i,
                                  ._mlebelBtntext = firstCost(table),
                                  .isNeedGery = true,
                                  .IsUpgrades = true,
                                  ._mlebelData = table.TextData,
                                  ._mPartData = table.DataMin,
                                  ._munitStr = table.UnitStr,
                                  ._mStrID = table.Name});
    }
    if (auto saved = isOldUser(keyWord, writeRows(outOptionLists, visitPart))) {
        readRows(*saved, outOptionLists, visitPart);
        for (OptionData& row : outOptionLists)
            mendPart(*saved, row, inWorldData[row._indexID]);
    } else {
        SavePrefGuarded(keyWord, writeRows(outOptionLists, visitPart).dump());
    }
    // Runs over the complete list, before LoadPartsUserdData takes three rows out of it, so the
    // current parts include those three.
    for (const OptionData& row : outOptionLists)
        AddCurrentPartDatas(row);
}

// CostBase here is the row's present price, not the first cost that the table's field of that name
// holds.
void DBManager::AddCurrentPartDatas(const OptionData& row) {
    Data::_currentPartDatas.push_back({._indexID = row._indexID,
                                       ._StrID = row._mStrID,
                                       .CostBase = row._mlebelBtntext,
                                       ._mlebelData = row._mlebelData,
                                       ._mPartData = row._mPartData});
}

void DBManager::LoadPartsUserdData() {
    std::vector<OptionData>& rows = Data::_PartsOptionData;
    LoadData(partsKey, rows, Data::_worldPartsDatas, partCount);
    // Takes rows off the end, the last one first. With 10 parts, row 9 goes to
    // NormalBallColliderData, 8 to teenthClipPosData and 7 to lvdaiUp, leaving 0 to 6 in the list.
    for (OptionData* hidden : {&Data::NormalBallColliderData, &Data::teenthClipPosData, &Data::lvdaiUp}) {
        *hidden = std::move(rows.back());
        rows.pop_back();
    }
}

void DBManager::SaveBallData() {
    SavePrefGuarded(vehiclesKey, writeRows(Data::_ballOptionData, visitVehicle).dump());
}

// Puts the three rows back in the reverse of the order in which they were taken, so the save has
// the table's order and number again. LoadPartsUserdData must have filled them before this runs.
void DBManager::SavePartsData() {
    std::vector<OptionData> rows = Data::_PartsOptionData;
    rows.insert(rows.end(), {Data::lvdaiUp, Data::teenthClipPosData, Data::NormalBallColliderData});
    SavePrefGuarded(partsKey, writeRows(std::move(rows), visitPart).dump());
}

} // namespace scrapline
