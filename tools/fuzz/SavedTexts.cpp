/*
 * Makes JSON texts in the shapes that the game stores, filled with random values, and reads such
 * texts back into rows. write() looks up a shape's members by its key, has rowOf draw their values
 * from one Values, and hands the finished Json to Writer, which turns it into text and notes the
 * bytes of the plain members. readBack() takes a SavedText the other way, to rows of holder,
 * number and object. Both number rows alike, so pathOf leads from a member that was read to its
 * span in the text.
 */
#include "tools/fuzz/SavedTexts.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace scrapline::fuzz {

namespace {

// The members of each row or object as the game writes them, with what each holds: a flag, a whole number, a long
// one, a fraction, decimal digits in a string, a text, or a text or null.
using Members = std::vector<std::pair<std::string, char>>;

const Members player = {
    {"noBuyGift", 'b'},
    {"shopGiftColdTime", 'L'},
    {"_currentMoney", 'd'},
    {"_collectMoney", 'd'},
    {"_currentExp", 'd'},
    {"_currentLevel", 'i'},
    {"_currentLevelMaxExp", 'd'},
    {"_currentDiamond", 'f'},
    {"_totalStarCount", 'i'},
    {"FastCashCD", 'L'},
    {"isHasGuidedScore", 'b'},
    {"isGuidedScoreClose", 'i'},
    {"CountTimeToColdDownTime", 'i'},
    {"randomFreetime", 'i'},
    {"hasGoneGift", 'b'},
    {"giftID", 'i'},
    {"giftDateTime", 't'},
    {"levelUpCD", 'L'},
    {"FirstUseBuff", 'b'},
    {"FirstUseEvent", 'b'},
    {"FirstUseTruck", 'b'},
    {"FirstUseDash", 'b'},
    {"DailyCheckInIndex", 'i'},
    {"DailyCheckDay", 'i'},
    {"TimeInApp", 'd'},
    {"WachADSNum", 'i'},
    {"CurshedNum", 'd'},
    {"LifeTimeCash", 'd'},
    {"UpgradesCount", 'f'},
    {"TapSpeedUpCount", 'f'},
    {"TapCarCount", 'f'},
    {"TruckCollectCount", 'f'},
    {"TotalSkipSecond", 'f'},
    {"ShockActive", 'b'},
    {"FreeDiamondCD", 'L'},
    {"subscribedCount", 'i'},
    {"currentDayStr", 't'},
    {"isCanRewardDayDiamond_VIP", 'b'},
};
// Has no key of its own in membersOf: write() nests a row of these in the UserData text as
// "jachievement", which gives paths such as jachievement/-1/_TimeInApp.
const Members counters = {{"_CurshedNum", 'd'},   {"_TapAndBreak", 'd'}, {"_GatherIncome", 'd'},
                          {"_LifeTimeCash", 'd'}, {"_TimeInApp", 'd'},   {"_BoostTime", 'd'}};
// '#' stands for the row's own number instead of a drawn value, so the rows of a list claim
// different places, here 0 to 11.
const Members vehicle = {{"_indexID", '#'},   {"_mlebelPrice", 'd'}, {"_mlebelBtntext", 'd'}, {"_mPromotionLevel", 'i'},
                         {"isNeedGery", 'b'}, {"isLock", 'b'},       {"isUpgrades", 'b'}};
const Members part = {{"_indexID", '#'},    {"_mStrID", 't'},        {"_munitStr", 't'},        {"_mPartData", 'f'},
                      {"_mlebelData", 'f'}, {"_mlebelBtntext", 'd'}, {"_mPromotionLevel", 'i'}, {"isNeedGery", 'b'},
                      {"isLock", 'b'},      {"isUpgrades", 'b'}};
const Members buff = {{"StrID", 'n'}, {"Multi", 'i'}, {"duration", 'L'}, {"isPermanent", 'b'}, {"mlevel", 'i'}};
const Members mission = {{"Complete", 'b'}};
// The '#' of _StrID is not used, as rowOf fills that member from `kinds`.
const Members achievement = {{"_StrID", '#'}, {"_mLevel", 'i'}, {"_reworldNum", 'i'}, {"_targetNum", 'd'}};
const Members shop = {{"Gift", 'b'}, {"FreeGem", 'b'}};

// By row: row 2 is written as "GatherIncome", and readBack finds place 2 again by searching for
// that text. There must be at least as many names as the achievements have rows, because rowOf
// indexes this without a check.
constexpr const char* kinds[] = {"Curshed", "TapAndBreak", "GatherIncome", "LifeTimeCash", "TimeInApp", "BoostTime"};

const Members& membersOf(const std::string& key) {
    static const std::map<std::string, const Members*> byKey = {
        {"UserData", &player},       {"LevelData", &vehicle},   {"PartsUserdData", &part},
        {"TimeBuffs", &buff},        {"MissionData", &mission}, {"AchievementsData", &achievement},
        {"shopPurchaseState", &shop}};
    // Throws std::out_of_range for an unknown key, so a new entry in shapes() needs its members in
    // this map too.
    return *byKey.at(key);
}

/// Values unlike every other of the text, so that one read in the place of another shows.
class Values {
public:
    // Keeps a reference, so the caller's generator must outlive this object and moves on with the
    // draws.
    explicit Values(std::mt19937& random) : _random(random) {}

    Json of(char kind, int row) {
        switch (kind) {
        // Goes round fresh(), which would never return once both values had been used.
        case 'b': return Json(std::uniform_int_distribution(0, 1)(_random) == 1);
        case '#': return Json(row);
        case 'n':
            // Null one time in three, and it may repeat; otherwise the row gets a text like those
            // of 't'.
            if (std::uniform_int_distribution(0, 2)(_random) == 0)
                return {};
            [[fallthrough]];
        case 't':
            return fresh([&] {
                std::string text;
                for (int i = std::uniform_int_distribution(3, 12)(_random); i > 0; --i)
                    text += static_cast<char>('A' + std::uniform_int_distribution(0, 25)(_random));
                return Json(text);
            });
        case 'd':
            return fresh([&] {
                // Kept as a string. Its dump has quotes, so fresh() takes "500000" and the number
                // 500000 for two different values.
                return Json(std::to_string(std::uniform_int_distribution<std::int64_t>(1000, 999999999999)(_random)));
            });
        case 'i': return fresh([&] { return Json(std::uniform_int_distribution(100000, 999999999)(_random)); });
        case 'L':
            return fresh([&] {
                // The one kind of number here that can be negative.
                return Json(std::uniform_int_distribution<std::int64_t>(-999999999999, 999999999999)(_random));
            });
        // Kind 'f', and also a letter that has no case above. Drawing 1234 gives 1.234; the range
        // is 1 to 999.999.
        default: return fresh([&] { return Json(std::uniform_int_distribution(1000, 999999)(_random) / 1000.0); });
        }
    }

private:
    // Draws again until the dumped value is new to this object. As write() makes one Values for a
    // text, values differ across its rows and nested objects but may recur in another text. `make`
    // must have more values than are asked of it, or the loop does not end.
    template <class Make>
    Json fresh(Make make) {
        for (;;)
            if (Json value = make(); _used.insert(value.dump()).second)
                return value;
    }

    std::mt19937& _random;
    std::set<std::string> _used;
};

// Members with _StrID need a row from 0 to 5, since it picks from `kinds`. Objects outside a list
// pass -1 and have neither _StrID nor a '#'.
Json rowOf(const Members& members, Values& values, int row) {
    Json object = Json::object();
    for (const auto& [name, kind] : members)
        object.set(name, name == "_StrID" ? Json(kinds[row]) : values.of(kind, row));
    return object;
}

/// Writes `value` and notes where each member stands.
class Writer {
public:
    Writer(Written& written, bool spaces, bool lines) : _written(written), _spaces(spaces), _lines(lines) {}

    // `holder` is the name of the member that `value` hangs on, empty at the top, and `row` its
    // index in a list or -1. Items take over the holder of their array, so the third achievement's
    // level is noted under AchievementsObj/2/_mLevel. `value` must be an array or an object, as
    // nothing is written for other kinds.
    void put(const Json& value, const std::string& holder, int row) {
        std::string& text = _written.text;
        if (value.isArray()) {
            text += '[';
            for (std::size_t i = 0; i < value.items().size(); ++i) {
                if (i > 0)
                    comma();
                put(value.items()[i], holder, static_cast<int>(i));
            }
            text += ']';
        } else if (value.isObject()) {
            text += '{';
            bool first = true;
            for (const auto& [name, member] : value.members()) {
                if (!std::exchange(first, false))
                    comma();
                if (_lines)
                    text += "\n  ";
                // Taken after the comma and the line break, so that the span holds neither. In
                // {"Gift":true} it runs from 1 to 12, the end being one past the last byte.
                const std::size_t begin = text.size();
                text += Json(name).dump() + (_spaces ? ": " : ":");
                // A nested object or array gets no span itself; the members inside it get theirs
                // from the inner call.
                if (member.isObject() || member.isArray()) {
                    put(member, name, -1);
                } else {
                    text += member.dump();
                    _written.spans[pathOf(holder, row, name)] = {begin, text.size()};
                }
            }
            if (_lines)
                text += '\n';
            text += '}';
        }
    }

private:
    // With members on lines of their own, the line break takes the place of the space.
    void comma() { _written.text += _spaces && !_lines ? ", " : ","; }

    Written& _written;
    bool _spaces, _lines;
};

} // namespace

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = {
        {"UserData"},
        {"LevelData", "", "_indexID", Claim::Member, 12},
        {"PartsUserdData", "", "_indexID", Claim::Member, 10},
        {"TimeBuffs", "", "", Claim::Position, 6},
        {"MissionData", "", "", Claim::Position, 58},
        {"AchievementsData", "AchievementsObj", "_StrID", Claim::Member, 6},
        {"shopPurchaseState"},
    };
    return all;
}

// The holder may be empty: the first row of a bare list gives /0/StrID, and a member of a top
// object /-1/Gift.
std::string pathOf(const std::string& holder, int row, const std::string& name) {
    return fmt::format("{}/{}/{}", holder, row, name);
}

Written write(const Shape& shape, std::mt19937& random, bool spaces, bool lines) {
    Values values(random);
    Written written;
    const Members& members = membersOf(shape.key);
    if (shape.claim == Claim::None) {
        written.json = rowOf(members, values, -1);
        if (shape.key == "UserData")
            written.json.set("jachievement", rowOf(counters, values, -1));
    } else {
        Json rows = Json::array();
        for (int row = 0; row < shape.rows; ++row)
            rows.push(rowOf(members, values, row));
        // With a list name the rows go one level down, as in {"AchievementsObj":[...]}; without
        // one the array is the whole text.
        written.json = shape.list.empty() ? std::move(rows) : Json::object({{shape.list, std::move(rows)}});
    }
    Writer(written, spaces, lines).put(written.json, "", -1);
    return written;
}

std::vector<std::tuple<std::string, int, Json>> readBack(const Shape& shape, SavedText& saved) {
    std::vector<std::tuple<std::string, int, Json>> rows;
    const Json& json = saved.json();
    if (shape.claim == Claim::None) {
        rows.emplace_back("", -1, json);
        // The nested counters become a row of their own under the holder that Writer used for
        // them. If the member is gone or is no object, the text gives one row.
        if (json["jachievement"].isObject())
            rows.emplace_back("jachievement", -1, json["jachievement"]);
    } else if (shape.claim == Claim::Position) {
        const Json::Items& items = json.items();
        // Stops at the shortest of the rows present, those that `saved` can place, and those the
        // shape has, so a cut list yields fewer rows and a longer one no extra.
        for (std::size_t row = 0; row < std::min({items.size(), saved.placed(), std::size_t(shape.rows)}); ++row)
            rows.emplace_back("", static_cast<int>(row), items[row]);
    } else {
        // The place that a row claims: -1 for an index that is no whole number, and 6, one past
        // the last achievement, for a name that is not in `kinds`.
        const auto placeOf = [&](const Json& row) {
            if (shape.claimedBy == "_indexID")
                return row["_indexID"].isInteger() ? row["_indexID"].asInt() : -1;
            return static_cast<int>(std::ranges::find(kinds, row["_StrID"].asString()) - std::begin(kinds));
        };
        // The loop below indexes the result by place, so it must hold at least shape.rows entries.
        const std::vector<Json> places = saved.arrange(shape.list, shape.rows, placeOf);
        for (int place = 0; place < shape.rows; ++place)
            rows.emplace_back(shape.list, place, places[place]);
    }
    return rows;
}

} // namespace scrapline::fuzz
