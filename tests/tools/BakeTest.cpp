/*
 * Bakes small SVG and score sources from a temporary folder and checks the sprites, their
 * description and the error messages. A test writes its sources under `resources`, runs the bake,
 * and then reads sprites.json or pixels of atlas0.png from `baked`. The three folders last as long
 * as the test, so a second bake in it meets what the first one left behind.
 */
#include "tests/support/TempFolder.h"
#include "tools/bake/PictureBake.h"
#include "tools/bake/SoundBake.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

namespace scrapline::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string svg(std::string_view body, std::string_view attributes = "") {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8' {}>{}</svg>", attributes, body);
}

class Bake : public testing::Test {
protected:
    void write(const fs::path& name, std::string_view content) { writeFile(folders.resources / name, content); }

    nlohmann::json bakeSprites() {
        bakePictures(folders);
        return nlohmann::json::parse(readFile(folders.baked / "sprites.json"))["sprites"];
    }

    /// The RGBA value on the first page, at an offset from the sprite's top left corner.
    std::vector<int> pixel(const nlohmann::json& sprite, int x, int y) {
        int width = 0, height = 0;
        stbi_uc* page = stbi_load((folders.baked / "atlas0.png").c_str(), &width, &height, nullptr, 4);
        // Four bytes a pixel, row by row: on a page 64 wide, a sprite at (2, 2) has its corner at
        // byte 4 * (2 * 64 + 2) = 520. Negative offsets read the margin outside the sprite.
        const stbi_uc* at = page + 4 * ((sprite["rect"][1].get<int>() + y) * width + sprite["rect"][0].get<int>() + x);
        std::vector<int> rgba(at, at + 4);
        stbi_image_free(page);
        return rgba;
    }

    // Must stay above `root` and `folders`: members are initialised in this order, and both are
    // built from its path.
    TempFolder temp;
    fs::path root = temp.path();
    Folders folders{root / "resources", root / "baked", root / "cache"};
};

TEST_F(Bake, EdgesAreExtrudedColoursBledAndChangedDefinitionsFollowed) {
    write("Sprites/defs.svg", svg("<rect id='half' width='4' height='8' fill='red'/>"));
    write("Sprites/Hall/tile.svg", svg("<use href='#half'/>"));
    const nlohmann::json tile = bakeSprites()[0];
    EXPECT_EQ(tile["path"], "Sprites/Hall/tile");
    // Two pixels outside the sprite the red corner is repeated. The empty right half is
    // transparent yet still red, so filtering at the edge mixes in no other colour.
    EXPECT_THAT(pixel(tile, -2, -2), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(pixel(tile, 6, 4), ElementsAre(255, 0, 0, 0));

    // Only the definitions change; tile.svg stays as it was and must still be baked anew.
    write("Sprites/defs.svg", svg("<rect id='half' width='4' height='8' fill='blue'/>"));
    EXPECT_THAT(pixel(bakeSprites()[0], 1, 1), ElementsAre(0, 0, 255, 255));
}

TEST_F(Bake, VehicleLooksShowTheirOwnPartsAndKeepThePivotWhenTrimmed) {
    write("Cars/defs.svg", svg("<circle id='tear1' r='50'/><circle id='tear2' r='50'/><circle id='tear3' r='50'/>"
                               "<g id='damage1'/><g id='damage2'/><g id='damage3'/>"));
    write("Cars/Van.svg", svg("<rect id='scrap' x='2' y='4' width='4' height='2'/>"
                              "<rect class='from2' x='2' y='2' width='4' height='2'/>",
                              "data-tears='0 0 0 0 0 0'"));
    std::map<std::string, nlohmann::json> sprites;
    for (const nlohmann::json& sprite : bakeSprites())
        sprites[sprite["path"]] = sprite;

    EXPECT_EQ(sprites.size(), 17u);
    EXPECT_TRUE(sprites.contains("Cars/Van_Min") && sprites.contains("Cars/Van_3_Detail3"));
    // The scrap covers y 4 to 6. A height of 4 fits one spare pixel on either side, so 3 to 7, and
    // the picture's middle at y 4 is then (7 - 4) / 4 = 0.75 from the bottom.
    EXPECT_EQ(sprites["Cars/Van_1"]["rect"][3], 4);
    EXPECT_EQ(sprites["Cars/Van_1"]["pivot"][1], 0.75);
    EXPECT_EQ(sprites["Cars/Van_2"]["rect"][3], 6);
    EXPECT_EQ(sprites["Cars/Van_2"]["pivot"][1], 0.5);
}

TEST_F(Bake, AFaultySourceIsNamedWithItsFault) {
    const struct {
        std::string file, content, complaint;
    } cases[] = {
        {"a.svg", "hello", "no <svg>"},
        {"b.svg", svg("<g>"), "XML"},
        {"c.svg", svg("<use href='#coin'/>"), "\"coin\""},
        {"d.svg", svg("", "data-border='5 0 5 0'"), "data-border"},
        {"e.svg", svg("", "data-pivot='middle'"), "data-pivot"},
        {"f.score", "instrument a\nsine loudness=1", ":2: there is no setting \"loudness\""},
        {"g.score", "phrase a\n| x . x |", ":2: a bar must have 8 steps"},
        {"h.score", "instrument a\nhit a H4 0 1", ":2: \"H4\" is not a note"},
    };
    for (const auto& fault : cases) {
        write(fault.file, fault.content);
        const auto bakeAll = [&] {
            bakePictures(folders);
            bakeSounds(folders);
        };
        EXPECT_THAT(bakeAll, ThrowsMessage<BakeError>(AllOf(HasSubstr(fault.file), HasSubstr(fault.complaint))));
        // Without this the next case could stop at this file's fault instead of its own.
        fs::remove(folders.resources / fault.file);
    }
}

} // namespace
} // namespace scrapline::bake
