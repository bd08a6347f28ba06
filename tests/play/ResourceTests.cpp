/*
 * Checks the game's data rather than its play: that templates, clips and pictures load, that texts
 * are complete in their languages, and that durations in the texts match the tables. Each test
 * first starts the game, then walks through the lists or tables themselves, so that new entries
 * are covered without a change here.
 */
#include "data/GameDataUtils.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/text/TextLayout.h"
#include "framework/VexaTextureManage.h"
#include "tests/support/GameTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace scrapline {
namespace {

using ResourceFiles = GameTest;

TEST_F(ResourceFiles, EveryTemplateAndClipLoadsWithoutAnError) {
    start();
    // Below an inactive object every field is read and every track bound, but no piece of a screen starts to run.
    // A toggle looks to its parent for its group.
    const auto shelve = [](const std::string& path, const std::string& members) {
        const std::string shelf = R"({"active": false, "ToggleGroup": {}, "children": [{)" + members + "}]}";
        // The Shelved prefix gives the wrapper a name of its own, so it does not take the place of
        // the template it embeds.
        const Template* loaded = Template::define("Shelved/" + path, shelf);
        // Ends just this call of shelve; the loops below go on with the next path.
        ASSERT_TRUE(loaded) << path;
        loaded->instantiate();
    };
    const std::vector<std::string> templates = Resources::list("Prefabs"), clips = Resources::list("Clips");
    // With an empty list the loops below would pass without having tried anything.
    ASSERT_FALSE(templates.empty() || clips.empty());
    for (const std::string& path : templates)
        shelve(path, fmt::format(R"("embed": "{}")", path));
    // This panel has all that the shared clips move and call.
    for (const std::string& path : clips)
        shelve(path, fmt::format(R"("embed": "Prefabs/UI/UIAdsSure", "Image": {{}},
                                    "Animation": {{"clips": {{"Tried": "{}"}}}})",
                                 path));
}

TEST_F(ResourceFiles, EveryVehicleHasFourLooksWithTheirPiecesAndEveryTruckLoadItsPicture) {
    start();
    std::vector<std::string> paths;
    for (const OptionData& vehicle : GameDataUtils::_ballOptionData) {
        const std::string name = "WorldCarTexGroup/" + vehicle._mlebel;
        // One small picture, and four looks of four pieces each, make 17 paths a vehicle.
        paths.push_back(name + "_Min");
        for (const char* look : {"", "_1", "_2", "_3"})
            for (const char* piece : {"", "_Detail1", "_Detail2", "_Detail3"})
                paths.push_back(name + look + piece);
    }
    // 12 vehicles of 17 paths. A vehicle added to the table changes this number.
    EXPECT_EQ(paths.size(), 204u);
    // The pictures are numbered from 1, so the last number equals the count of truck loads.
    for (std::size_t loads = 1; loads <= GameDataUtils::_truckAwardData.truckItems.size(); ++loads)
        paths.push_back(fmt::format("UIMianTexture/GreenCar_{}", loads));
    // An expectation instead of an assertion, so one run names each picture that is absent.
    for (const std::string& path : paths)
        EXPECT_TRUE(Sprites::find("TexturesOnLoad/" + path)) << path;
}

TEST_F(ResourceFiles, TheLoadingSceneLoadsTheInterfaceAtlasWithItsPictures) {
    // An atlas folder without pictures would be an error in the log.
    start();
    EXPECT_TRUE(
        VexaTextureManage::getInstance()->FindSpriteFormBuffer("TexturesOnLoad/UITextureGroups", "Quest_ADSNum"));
}

TEST_F(ResourceFiles, ThePicturesFitThreePages) {
    start();
    // A count of pages, not of pictures: new pictures may still fit into the room left on the
    // pages.
    EXPECT_LE(Sprites::pages().size(), 3u);
}

TEST_F(ResourceFiles, EveryTextIsInNineLanguagesWithItsPlaceholdersAndGlyphs) {
    start();
    for (const auto& [section, rows] : Resources::json("Configs/Language")->members())
        for (const Json& row : rows.items())
            for (const char* language : {"EN", "CN", "FR", "JP", "DE", "KR", "NED", "AR", "RU"}) {
                SCOPED_TRACE(fmt::format("{} in {}", row["ID"].asString(), language));
                const std::string &text = row[language].asString(), &english = row["EN"].asString();
                EXPECT_NE(text, "");
                // A translation may move its placeholders but not drop or add one: the number of $
                // signs has to equal the English text's, and {0} has to be in both or in neither.
                EXPECT_EQ(std::ranges::count(text, '$'), std::ranges::count(english, '$'));
                EXPECT_EQ(text.find("{0}") == text.npos, english.find("{0}") == english.npos);
                // Lays the text out to find characters for which the fonts have no glyph.
                EXPECT_EQ(TextLayout(text).missingGlyphs(), 0);
            }
}

TEST_F(ResourceFiles, TextsThatNameADurationAgreeWithTheTables) {
    start();
    const auto seconds = [](const char* kind) {
        // Read from the configuration itself, in seconds; the phrases below turn it into minutes.
        return (*Resources::json("Configs/RandomEvent"))["Content"][kind].asInt();
    };
    const auto& loads = GameDataUtils::_truckAwardData.truckItems;
    // Dividing by a floating-point number keeps fractions: 5400 seconds give "1.5 hours", where
    // whole numbers would give 1. If a duration in a table changes, its text has to change with
    // it.
    for (const auto& [key, phrase] : {std::pair("UITruck_0", fmt::format("{} hours", loads[0].duration / 3600.0)),
                                      {"UITruck_3", fmt::format("{} more hours", loads[3].duration / 3600.0)},
                                      {"Event_4Multi_Text", fmt::format("{} minutes", seconds("4MultiTime") / 60.0)},
                                      {"Event_8Multi_Text", fmt::format("{} minutes", seconds("8MultiTime") / 60.0)}})
        EXPECT_THAT(GameDataUtils::GetUnitLanguageStr(key), testing::HasSubstr(phrase));
}

} // namespace
} // namespace scrapline
