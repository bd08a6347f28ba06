#include "data/GameDataUtils.h"
#include "data/SavedText.h"
#include "engine/platform/Prefs.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Shortcuts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace scrapline {
namespace {

using Data = GameDataUtils;
using testing::ElementsAre;
using testing::HasSubstr;

/// A value in a stored text, and the bytes of its member: from the opening quote of its name to the end of the value.
struct Spot {
    std::vector<Json> path;
    Json value;
    std::size_t begin, end;
};

const Json& at(const Json& json, const std::vector<Json>& path) {
    const Json* inner = &json;
    for (const Json& step : path)
        inner = step.isString() ? &(*inner)[step.asString()] : &(*inner)[static_cast<std::size_t>(step.asInt())];
    return *inner;
}

/// The values of a text as the game writes it, in their order.
void findSpots(const Json& json, const std::string& text, std::size_t& from, const std::vector<Json>& path,
               std::vector<Spot>& spots) {
    const auto step = [&](Json place) {
        std::vector<Json> longer = path;
        longer.push_back(std::move(place));
        return longer;
    };
    for (std::size_t i = 0; i < json.items().size(); ++i)
        findSpots(json.items()[i], text, from, step(static_cast<int>(i)), spots);
    for (const auto& [name, value] : json.members()) {
        const std::string head = fmt::format(R"("{}":)", name);
        const std::size_t begin = text.find(head, from);
        ASSERT_NE(begin, std::string::npos) << head;
        from = begin + head.size();
        if (value.isObject() || value.isArray()) {
            findSpots(value, text, from, step(name), spots);
        } else {
            from += value.dump().size();
            spots.push_back({step(name), value, begin, from});
        }
    }
}

/// Whether a damaged byte touches the member of a spot: it stands in it, or between it and the next or the last.
bool touches(std::size_t byte, const std::vector<Spot>& spots, std::size_t spot) {
    const auto within = [&](const Spot& other) { return byte >= other.begin && byte < other.end; };
    if (within(spots[spot]) || std::ranges::any_of(spots, within))
        return within(spots[spot]);
    return (spots[spot].end <= byte && (spot + 1 == spots.size() || spots[spot + 1].begin > byte)) ||
           (spots[spot].begin > byte && (spot == 0 || spots[spot - 1].end <= byte));
}

/// A game played for a while, and the texts that it stored.
class OneDamagedByte : public GameTest {
protected:
    void SetUp() override {
        startStored([] {
            ownVehicles(6);
            raisePart(1, 5);
        });
        game->away(600);
        game->wait(2);
        game->quit();
        game.reset();
        openStore();
        for (const char* key : {"UserData", "LevelData"})
            texts[key] = Prefs::getString(key);
    }

    void openStore() {
        std::string error;
        prefs = Prefs::open(folder.path(), error);
        ASSERT_TRUE(prefs) << error;
    }

    /// What a start on the stored texts, with one of them replaced, makes of the player and the vehicles.
    Json startWith(const std::string& key, const std::string& text) {
        Prefs::setString(key, text);
        EXPECT_TRUE(std::exchange(prefs, nullptr)->commit());
        start();
        Json vehicles = Json::array();
        for (const OptionData& row : Data::_ballOptionData)
            vehicles.push(
                Json::array({row._mPromotionLevel, row.IsUpgrades, row.isLock, row._mlebelBtntext.toString()}));
        Json player = Json::object({{"level", Data::_currentLevel()},
                                    {"money", Data::_currentMoney.toString()},
                                    {"experience", Data::_currentExp.toString()},
                                    {"stars", Data::_totalStarCount()},
                                    {"vehicles", std::move(vehicles)}});
        game.reset();
        openStore();
        Prefs::setString(key, texts.at(key));
        return player;
    }

    std::map<std::string, std::string> texts;
    std::unique_ptr<Prefs> prefs;
};

TEST_F(OneDamagedByte, InAQuoteCostsTheGameOnlyItsOwnMember) {
    const Json sound = startWith("UserData", texts.at("UserData"));
    ASSERT_EQ(sound["level"], 22);
    const struct {
        std::string key, from, to;
    } cases[] = {{"UserData", R"(,"shopGiftColdTime")", R"(,xshopGiftColdTime")"},
                 {"LevelData", R"([{"_indexID")", R"([{x_indexID")"}};
    for (const auto& [key, from, to] : cases) {
        SCOPED_TRACE(to);
        std::string damaged = texts.at(key);
        ASSERT_NE(damaged.find(from), std::string::npos);
        EXPECT_EQ(startWith(key, damaged.replace(damaged.find(from), from.size(), to)), sound);
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(key + ".damaged")));
    }
}

TEST_F(OneDamagedByte, CostsNoMemberThatItDoesNotTouch) {
    for (const auto& [key, text] : texts) {
        const Json written = *Json::parse(text);
        std::vector<Spot> spots;
        std::size_t from = 0;
        findSpots(written, text, from, {}, spots);
        ASSERT_GT(spots.size(), 40U);
        std::vector<std::string> wrong;
        int right = 0;
        for (std::size_t byte = 0; byte < text.size(); ++byte) {
            for (const char damage : std::string_view("\"}[,\x01x")) {
                std::string damaged = text;
                if (std::exchange(damaged[byte], damage) == damage)
                    continue;
                Prefs::setString(key, damaged);
                const Json kept = SavedText::read(key, written)->json();
                log.takeProblems();
                // Where the text is no longer JSON, a touched member is lost rather than read wrong: a number that
                // the byte cut short, for one.
                const bool json = Json::parse(damaged).has_value();
                for (std::size_t spot = 0; spot < spots.size(); ++spot) {
                    const Json& value = at(kept, spots[spot].path);
                    if (value == spots[spot].value) {
                        ++right;
                    } else if (!touches(byte, spots, spot) || !(json || value.isNull())) {
                        wrong.push_back(fmt::format("byte {} as {:?}, {} {} in {}", byte, damage,
                                                    Json::array(spots[spot].path).dump(), value.dump(),
                                                    damaged.substr(spots[spot].begin, 40)));
                    }
                }
            }
        }
        const std::size_t wrongCount = wrong.size();
        wrong.resize(std::min<std::size_t>(wrongCount, 5));
        EXPECT_THAT(wrong, testing::IsEmpty()) << key << ": " << wrongCount << " values wrong, " << right << " right";
    }
}

} // namespace
} // namespace scrapline
