/*
 * Renders small scenes described in JSON and checks the captured picture, mostly by reading pixels
 * or comparing two captures. The fixture fixes a scale at which expected positions and areas can
 * be worked out by hand; a test spawns objects, calls shoot(), then asks pixel() or count() about
 * the stored shot. Nothing refreshes that shot by itself, so a change to the scene shows only
 * after another shoot(). Several tests also limit the number of draw calls, which guards batching
 * along with the looks. The showcase at the end loads a whole scene at two screen sizes and
 * scrolls its list.
 */
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace scrapline {
namespace {

using testing::ElementsAre;
using Rgb = std::array<int, 3>;
constexpr Rgb black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

/// Graphics drivers round a colour's bytes each in their own way.
bool closeEnough(int a, int b) {
    // The bytes arrive as int, so the difference can be negative without wrapping around.
    return std::abs(a - b) <= 3;
}

// Compares channel by channel with the tolerance above; use == or count() instead where a colour
// must be exact.
MATCHER_P(Is, wanted, "is about " + testing::PrintToString(wanted)) {
    return std::ranges::equal(arg, wanted, closeEnough);
}

/// A black screen of 540x960 on which one world unit, like two canvas units, is one pixel.
class RenderTest : public EngineTest {
protected:
    // The camera shows 480 units above and below its centre, so 960 units fill 960 pixels. The
    // canvas is 1080 units across 540 pixels, which is why canvas sizes and positions in the tests
    // are twice the pixels they are checked against.
    void SetUp() override {
        EngineTest::SetUp();
        needGraphics();
        spawn(R"({"Camera": {"orthographicSize": 480}})");
        canvas = spawn(R"({"Canvas": {"referenceSize": [1080, 1920], "sortingLayer": "Top"}})");
    }

    // Replaces the previous shot, so a test that compares two pictures has to copy the first one
    // before calling this again.
    void shoot() { shot = RenderSystem::current().capture(); }
    /// In pixels from the middle of the screen.
    Rgb pixel(int x, int y) const {
        // Rows count from the top while y points up: y = 479 is row 0, y = 0 is row 479, just
        // above the middle, and y = -480 is row 959. Valid x runs from -270 to 269.
        const std::uint8_t* bytes = shot.at(shot.width / 2 + x, shot.height / 2 - 1 - y);
        return {bytes[0], bytes[1], bytes[2]};
    }
    // Counts exact matches. The area's lower and left edges are included and its upper and right
    // edges are not, so a 40x40 area holds 1600 pixels; the default covers the whole screen.
    int count(Rgb color, Rect area = {-270, -480, 540, 960}) const {
        int found = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.max().y); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.max().x); ++x)
                found += pixel(x, y) == color;
        return found;
    }
    // Spawns a square of 40 by 40 pixels at height 0. The fields are pasted into the
    // SpriteRenderer's JSON, so they must be complete members without a trailing comma.
    SceneObject* block(std::string_view fields, float x = 0) {
        return spawn(fmt::format(
            R"({{"position": [{}, 0], "SpriteRenderer": {{"sprite": "Sprites/Widgets/white", "size": 40, {}}}}})", x,
            fields));
    }

    SceneObject* canvas = nullptr;
    Picture shot;
};

TEST_F(RenderTest, DrawsByLayerThenOrderThenHierarchy) {
    // The negative order shows that the layer decides first: this block must still cover the one
    // with order 1.
    SceneObject* byLayer = block(R"("color": "FF0000", "sortingLayer": "UIObj", "sortingOrder": -5)");
    SceneObject* byOrder = block(R"("color": "00FF00", "sortingOrder": 1)");
    SceneObject* first = block(R"("color": "0000FF")");
    SceneObject* last = block(R"("color": "FFFFFF")");
    // The four blocks lie exactly on top of each other. The frontmost must show all its 1600
    // pixels, and hiding it uncovers the next in line.
    for (const auto& [front, color] : {std::pair{byLayer, red}, {byOrder, green}, {last, white}, {first, blue}}) {
        shoot();
        EXPECT_EQ(count(color), 40 * 40);
        front->active(false);
    }

    first->active(true);
    // Moving the camera by (100, 200) shifts the block at the origin to (-100, -200) on screen, so
    // it fills x from -120 to -80 and y from -220 to -180. Measured from the lower left corner of
    // the screen that centre is (270 - 100, 480 - 200).
    Camera::main()->object()->position({100, 200, 0});
    shoot();
    EXPECT_EQ(count(blue, {-120, -220, 40, 40}), 40 * 40);
    EXPECT_EQ(Camera::main()->worldToScreen({0, 0}), Vec2(170, 280));

    // Relative to the camera the block is now at (400, 300), beyond the right edge at 270, and
    // must not cost a draw call.
    first->position({500, 500, 500});
    shoot();
    EXPECT_EQ(RenderSystem::current().drawCalls(), 0);
}

TEST_F(RenderTest, PlainGreyAdditiveTextAndClippingShareOneDrawCall) {
    block(R"("color": "0000FF")", -100);
    block(R"("color": "FF000080")", -100);
    block(R"("color": "0000FF")", 100);
    block(R"("color": "FF000080", "additive": true)", 100);
    // The mask is 80 canvas units wide, which is 40 pixels. The turned image inside is far larger,
    // so the grey that remains must be exactly the mask's square.
    spawn(R"({"size": [80, 80], "RectMask": {}, "children": [
        {"size": [400, 400], "rotation": 30, "Image": {"color": "00FF00", "material": {"shader": "Sprites/ImageGrey"}}}]})",
          canvas);
    spawn(R"({"position": [0, 400], "Text": {"text": "H", "fontSize": 200, "color": "FF0000",
              "material": {"shader": "Sprites/ImageGrey"}}})",
          canvas);
    shoot();

    // Alpha 80 in hex is 128 of 255: plain blending keeps 127 of the blue below, additive blending
    // keeps all 255.
    EXPECT_THAT(pixel(-100, 0), Is(Rgb{128, 0, 127}));
    EXPECT_THAT(pixel(100, 0), Is(Rgb{128, 0, 255}));
    // The grey shader turns full green into 112 and full red into 57, so these values also tell
    // which object was drawn where.
    EXPECT_THAT(pixel(0, 0), Is(Rgb{112, 112, 112}));
    EXPECT_EQ(count(pixel(0, 0), {-60, -60, 120, 120}), 40 * 40);
    // Canvas height 400 is pixel 200, where the crossbar of the H passes through the middle of the
    // letter.
    EXPECT_THAT(pixel(0, 200), Is(Rgb{57, 57, 57}));
    EXPECT_EQ(RenderSystem::current().drawCalls(), 1);
}

TEST_F(RenderTest, LeavingOutWhatIsCoveredChangesNoPixel) {
    // A large turned glow lies behind everything, so a piece wrongly left out of the picture would
    // show as a difference. The objects in front mix sliced, mirrored, half transparent, additive
    // and masked images, at whole and at fractional positions.
    spawn(R"({"size": [2000, 2000], "rotation": 30, "Image": {"sprite": "Sprites/Effects/glow"}})", canvas);
    SceneObject* front = spawn(R"({"CanvasGroup": {}, "children": [
        {"position": [0.7, 300.3], "size": [900, 400], "Image": {"sprite": "Sprites/Widgets/row"}},
        {"position": [200, 0], "size": [500, 500], "scale": [-1, 1], "Image": {"sprite": "Sprites/Panels/trophy"}},
        {"position": [-200, -100], "size": [300, 300], "Image": {"color": "00FF0080"}},
        {"position": [-200, 100], "size": [300, 300], "Image": {"color": "00FF00", "additive": true}},
        {"position": [0, -400], "size": [400, 300], "RectMask": {}, "children": [
            {"size": [900, 900], "Image": {"color": "0000FF"}}]}]})",
                               canvas);
    shoot();
    const Picture cut = shot;

    // Too little to show, and enough for nothing to count as opaque.
    front->get<CanvasGroup>()->alpha = 0.9999f;
    shoot();
    EXPECT_TRUE(std::ranges::equal(cut.rgba, shot.rgba, closeEnough));
}

TEST_F(RenderTest, AWindowOfAnotherShapeShowsTheScreenBetweenBars) {
    struct Case {
        Vec2 window;
        Rect area;
    };
    // The screen keeps its shape and is centred. A window of 1000x480 fits it at half size, 270
    // wide, leaving (1000 - 270) / 2 = 365 on the left; in 1080x2001 it is doubled to 1920 high
    // and the odd 81 rows left over give a bar of 40.
    for (const auto& [size, area] :
         {Case{{540, 960}, {0, 0, 540, 960}}, {{1000, 480}, {365, 0, 270, 480}}, {{1080, 2001}, {0, 40, 1080, 1920}}}) {
        const Letterbox box(size);
        EXPECT_EQ(box.area(), area);
        EXPECT_EQ(box.screenPoint(area.min()), Vec2(0));
        EXPECT_EQ(box.screenPoint(area.max()), Vec2(540, 960));
    }
    // A window of one pixel leaves hardly any area to divide by, yet the point must stay finite.
    EXPECT_TRUE(std::isfinite(length(Letterbox({1, 1}).screenPoint({5, 5}))));
}

TEST_F(RenderTest, FillsUncoverTheRightPart) {
    struct Case {
        const char* fields;
        /// Upper right, lower right, lower left, upper left.
        std::array<bool, 4> quarters;
    };
    const Case cases[] = {
        {R"("fill": "Horizontal", "fillAmount": 0.5)", {false, false, true, true}},
        {R"("fill": "Vertical", "fillAmount": 0.5, "fillReversed": true)", {true, false, false, true}},
        {R"("fill": "Radial", "fillAmount": 0.75)", {true, true, true, false}},
        {R"("fill": "Radial", "fillAmount": 0.25, "fillReversed": true)", {false, false, false, true}},
        {R"("fill": "Radial", "fillAmount": 0)", {}},
        {R"("fill": "Horizontal", "fillAmount": 0.5, "tiled": true)", {false, false, true, true}},
    };
    // Lower left corners of the quarters, in the order of Case::quarters. The image is 200 canvas
    // units wide, so a quarter is 50x50 pixels, or 2500.
    const std::array<Vec2, 4> corners{{{0, 0}, {0, -50}, {-50, -50}, {-50, 0}}};
    for (const Case& each : cases) {
        SceneObject* image = spawn(
            fmt::format(R"({{"size": [200, 200], "Image": {{"sprite": "Sprites/Widgets/white", {}}}}})", each.fields),
            canvas);
        shoot();
        for (std::size_t quarter = 0; quarter < 4; ++quarter)
            EXPECT_EQ(count(white, {corners[quarter].x, corners[quarter].y, 50, 50}), each.quarters[quarter] ? 2500 : 0)
                << each.fields << ", quarter " << quarter;
        // The next case needs black behind it, or the white of this one would be counted too.
        image->active(false);
    }
}

TEST_F(RenderTest, NineSliceKeepsItsCornersPixelForPixelWhereverItStands) {
    // With its pivot at the lower left, the button starts at the middle of the screen and grows up
    // and right, so changing its size leaves the pixels read by corner() in place.
    SceneObject* button = spawn(R"({"pivot": [0, 0], "Image": {"sprite": "Sprites/Widgets/button_buy"}})", canvas);
    const auto corner = [&] {
        shoot();
        std::vector<Rgb> pixels;
        for (int index = 0; index < 12 * 12; ++index)
            pixels.push_back(pixel(index % 12, index / 12));
        return pixels;
    };
    button->get<Image>()->setNativeSize();
    const std::vector<Rgb> native = corner();
    // A corner of one flat colour would make the comparison below pass whatever the slicing did.
    EXPECT_NE(native.front(), native.back());

    button->sizeDelta({401, 233});
    // In pixels this is a shift of 0.35 and -0.3. Both round to nothing, so the corner must match
    // exactly and not be smeared across neighbouring pixels.
    button->anchoredPosition({0.7f, -0.6f});
    EXPECT_EQ(corner(), native);
}

TEST_F(RenderTest, ShrunkenSpritesAndTilesHaveNoFringesOrSeams) {
    // The square is 200 * 0.93 = 186 pixels wide, so even turned by 17 degrees it covers the
    // 120x120 pixels that are checked. One seam between tiles would leave a pixel that is not pure
    // white.
    spawn(R"({"size": [400, 400], "rotation": 17, "scale": 0.93,
              "Image": {"sprite": "Sprites/Widgets/white", "tiled": true, "borderScale": 0.41}})",
          canvas);
    shoot();
    EXPECT_EQ(count(white, {-60, -60, 120, 120}), 120 * 120);

    // A white disc on white must vanish: its clear surroundings may not darken its edge.
    for (const int size : {9, 21, 47, 128, 200})
        spawn(fmt::format(R"({{"size": {}, "rotation": 5, "Image": {{"sprite": "Sprites/Widgets/disc"}}}})", size),
              canvas);
    shoot();
    for (int index = 0; index < 120 * 120; ++index)
        ASSERT_THAT(pixel(index % 120 - 60, index / 120 - 60), Is(white));
}

TEST_F(RenderTest, BeltRunsLeftInsideItsSpriteAndGlows) {
    Material& material = *spawn(R"({"scale": 100, "SpriteRenderer": {"sprite": "Sprites/Hall/belt_chain",
        "mode": "Tiled", "size": [4, 0], "material": {"shader": "Sprites/Belt", "_Speed": 60}}})")
                              ->get<SpriteRenderer>()
                              ->material();
    const auto row = [&](int from) {
        shoot();
        std::vector<Rgb> pixels;
        // Reads 150 pixels of the belt from left to right at the height of the middle.
        for (int x = from; x < from + 150; ++x)
            pixels.push_back(pixel(x, 0));
        return pixels;
    };
    const std::vector<Rgb> before = row(-50);
    frames(5);
    EXPECT_NE(row(-50), before);
    // Five frames carry the pattern 20 pixels to the left, so what stood at -50 is now found at
    // -70.
    const std::vector<Rgb> followed = row(-70);
    for (std::size_t index = 0; index < before.size(); ++index)
        ASSERT_THAT(followed[index], Is(before[index])) << index;

    material.setFloat("_GlowAlpha", 1);
    // Arrays compare by their first element first, so the minimum has the smallest red of the row.
    // Glow has to lift even that darkest spot by more than 40.
    EXPECT_GT(std::ranges::min(row(-70))[0], std::ranges::min(followed)[0] + 40);
}

TEST_F(RenderTest, SpotlightLeavesADiscClear) {
    spawn(R"({"anchor": "stretch", "Image": {}})", canvas);
    // In pixels the disc is centred at (100, -200) with a radius of 50. Outside it, black at alpha
    // C0, 192 of 255, leaves 63 of the white.
    spawn(R"({"anchor": "stretch", "Image": {"color": "000000C0",
              "material": {"shader": "UI/Spotlight", "_Center": [200, -400, 0, 0], "_Slider": 100}}})",
          canvas);
    // The overlay belongs to the canvas, so moving the camera must not shift the clear disc.
    Camera::main()->object()->position({30, 700, 0});
    shoot();
    for (const auto& [x, y] : {std::pair{100, -200}, {148, -200}, {100, -248}})
        EXPECT_THAT(pixel(x, y), Is(white));
    // The last point lies 45 pixels off in both directions, about 64 from the centre: outside the
    // disc, but inside a square of the same width. The third one would be clear if y were upside
    // down.
    for (const auto& [x, y] : {std::pair{0, 0}, {165, -200}, {100, 200}, {145, -155}})
        EXPECT_THAT(pixel(x, y), Is(Rgb{63, 63, 63}));
}

TEST_F(RenderTest, TextIsOutlinedAndTagsColourOrHideIt) {
    spawn(R"({"anchor": "stretch", "Image": {}})", canvas);
    spawn(R"({"Text": {"text": "<color=#FF0000>I</color>   I   <color=#00000000>I</color>", "fontSize": 160,
              "color": "00FF00", "outlineColor": "0000FF", "outline": 10}})",
          canvas);
    shoot();
    std::vector<Rgb> bands;
    // Two equal pixels at a distance of two mark a flat stretch, which skips the blended edges of
    // the letters. Repeats of the last colour are dropped, so the bands list the colours in the
    // order they are crossed.
    for (int x = -200; x < 200; ++x)
        if (pixel(x, 0) == pixel(x + 2, 0) && (bands.empty() || bands.back() != pixel(x, 0)))
            bands.push_back(pixel(x, 0));
    // The third letter is transparent, and its outline must vanish with it, so the last band stays
    // white to the end.
    EXPECT_THAT(bands, ElementsAre(white, blue, red, blue, white, blue, green, blue, white));
}

TEST_F(RenderTest, ScrolledWidgetsMoveAsOne) {
    // The three widgets start at different fractions of a pixel. If they were rounded one by one
    // while scrolling, they would jump at different moments.
    SceneObject* content = spawn(R"({"size": [800, 800], "RectMask": {}, "children": [{"children": [
        {"position": [-100, 0.7], "size": [45, 45], "Image": {"sprite": "Sprites/Icons/coin"}},
        {"position": [0, -0.4], "size": [80, 33], "Image": {}},
        {"position": [100, 1.3], "Text": {"text": "34"}}]}]})",
                                 canvas)
                               ->child(0);
    shoot();
    const Picture atRest = shot;
    // Half the units, rounded, gives the pixels: 0.9 is 0.45 and stays at 0, 1.2 is 0.6 and moves
    // by 1, 2.6 is 1.3 and still moves by 1.
    const std::pair<float, int> unitsAndPixels[] = {{0.3f, 0}, {0.6f, 0}, {0.9f, 0}, {1.2f, 1}, {1.7f, 1}, {2.6f, 1}};
    for (const auto& [units, pixels] : unitsAndPixels) {
        content->anchoredPosition({0, units});
        frames();
        shoot();
        // The content moves up, so the 160 rows from 400 on are found that many rows earlier.
        EXPECT_TRUE(std::equal(atRest.at(0, 400), atRest.at(0, 560), shot.at(0, 400 - pixels), closeEnough)) << units;
    }
}

TEST_F(RenderTest, TextGrowsEvenlyWhileScaledAndIsSharpAgainAtRest) {
    SceneObject* label = spawn(R"({"Text": {"text": "Level up", "fontSize": 80, "outline": 0}})", canvas);
    const auto light = [&] {
        frames();
        shoot();
        float sum = 0;
        // Four bytes make a pixel, so this adds up its red, which for white on black measures how
        // much the letters cover.
        for (std::size_t index = 0; index < shot.rgba.size(); index += 4)
            sum += shot.rgba[index];
        return sum;
    };
    const float atRest = light();
    const Picture sharp = shot;
    for (const float scale : {0.3f, 0.5f, 0.8f, 0.95f, 1.1f, 1.6f, 1.0f}) {
        label->localScale(Vec3(scale));
        // Covered area grows with the square of the scale: at 0.5 a quarter of the light is
        // expected, within a tenth.
        EXPECT_NEAR(light() / (atRest * scale * scale), 1, 0.1f) << scale;
    }
    // The loop ends at scale 1, and this further round lets the label settle before its bytes must
    // equal the first picture exactly.
    light();
    EXPECT_TRUE(shot.rgba == sharp.rgba);
}

TEST_F(RenderTest, GlyphsOutlastTheAtlasFillingUpWithinAFrame) {
    const auto label = [&](int y) {
        spawn(fmt::format(R"({{"position": [0, {}], "Text": {{"text": "Still here", "fontSize": 60}}}})", y), canvas);
    };
    label(800);
    // Stands between the two labels in the hierarchy, so the flood's text is drawn after the first
    // label and before the second.
    SceneObject* flood = spawn("{}", canvas);
    label(-800);
    shoot();
    const Picture calm = shot;
    ASSERT_GT(count(white), 0);

    // Twenty sizes of five large outlined letters ask for a hundred glyphs in a single frame.
    for (int size = 300; size < 500; size += 10)
        spawn(fmt::format(R"({{"Text": {{"text": "WMQ@&", "fontSize": {}, "outline": 4}}}})", size), flood);
    shoot();
    EXPECT_GT(RenderSystem::current().drawCalls(), 1);
    // The labels lie 400 pixels above and below the middle, clear of the flood, and must look as
    // they did without it. Row 959 below only marks the end of the comparison.
    EXPECT_TRUE(std::equal(calm.at(0, 0), calm.at(0, 200), shot.at(0, 0)));
    EXPECT_TRUE(std::equal(calm.at(0, 760), calm.at(0, 959), shot.at(0, 760)));
}

TEST_F(RenderTest, ParticlesFlyFallAndStayBehindOnlyInWorldSpace) {
    for (const bool worldSpace : {false, true}) {
        SceneObject* emitter = spawn(fmt::format(R"({{"ParticleSystem": {{"burst": 1, "lifetime": 5, "size": 10,
            "speed": 100, "direction": 0, "spread": 0, "gravity": [0, -400], "color": "FF0000", "worldSpace": {}}}}})",
                                                 worldSpace));
        emitter->get<ParticleSystem>()->play();
        frames();
        // The particle is already flying. In one second, 30 frames, it gets 100 to the right and
        // falls by 400 / 2 = 200, ending at height -200 in world space, or at 300 - 200 = 100 if
        // it follows the emitter.
        emitter->position({0, 300, 0});
        frames(30);
        shoot();
        EXPECT_EQ(count(red, {95, worldSpace ? -205.0f : 95.0f, 10, 10}), 100);
        emitter->active(false);
    }
}

TEST_F(RenderTest, ParticleSystemsEmitPlayOutAndLeaveTheGamesChanceAlone) {
    SceneObject* effect = spawn(R"({"ParticleSystem": {"burst": 5, "duration": 0.1, "lifetime": [0.4, 0.5]},
        "children": [{"ParticleSystem": {"rate": 30, "loop": true, "delay": 0.5, "lifetime": 2, "maxParticles": 20}}]})");
    auto *burst = effect->get<ParticleSystem>(), *stream = effect->child(0)->get<ParticleSystem>();
    frames();
    EXPECT_FALSE(burst->isPlaying());

    // Playing the parent starts the system on its child as well.
    burst->play();
    EXPECT_TRUE(stream->isPlaying());
    wait(0.3f);
    // The shortest lifetime is 0.4 seconds, so none of the burst has died yet, while the stream is
    // still waiting out its delay of 0.5.
    EXPECT_EQ(burst->particleCount(), 5);
    EXPECT_EQ(stream->particleCount(), 0);
    wait(0.7f);
    EXPECT_FALSE(burst->isPlaying());
    // One second in, the stream has been running for half of it: 30 * 0.5 = 15. A second later it
    // would have emitted 45, but maxParticles holds it at 20.
    EXPECT_NEAR(stream->particleCount(), 15, 1);
    wait(1);
    EXPECT_EQ(stream->particleCount(), 20);

    burst->stop();
    wait(0.2f);
    // Stopping ends the emission only; particles already alive play out their two seconds, and
    // until then the system counts as playing.
    EXPECT_TRUE(stream->isPlaying());
    wait(2);
    EXPECT_FALSE(stream->isPlaying());

    burst->play();
    frames();
    effect->active(false);
    EXPECT_EQ(burst->particleCount(), 0);
    effect->destroy();
    frames(2);

    // A restarted engine must yield the same first value, which it does only if the particles drew
    // nothing from Random.
    const float afterParticles = Random::value();
    restart();
    EXPECT_EQ(Random::value(), afterParticles);
}

TEST_F(RenderTest, TrailsFollowAndFadeAndMeshesFillTheirShape) {
    spawn(R"({"position": [0, 200], "MeshRenderer": {"color": "00FF00", "points": [[0, 0], [100, 0], [0, 100]]}})");
    SceneObject* comet = spawn(R"({"TrailRenderer": {"time": 0.5, "width": 20}})");
    // Eleven frames take less than the trail's 0.5 seconds, so its whole length is still there,
    // brightest at the head near 100 and black ahead of it.
    for (float x = 0; x <= 100; x += 10) {
        comet->position({x, 0, 0});
        frames();
    }
    shoot();
    // A right triangle with sides of 100 covers 100 * 100 / 2 pixels, give or take its slanted
    // edge.
    EXPECT_NEAR(count(green), 5000, 100);
    EXPECT_GT(pixel(95, 0)[0], pixel(40, 0)[0]);
    EXPECT_GT(pixel(40, 0)[0], 0);
    EXPECT_EQ(pixel(110, 0), black);

    wait(0.6f);
    shoot();
    EXPECT_EQ(count(black, {-20, -20, 140, 40}), 140 * 40);
}

TEST_F(RenderTest, UnknownNamesAreErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("sprite": "Sprites/Icons/nothing")", "no sprite \"Sprites/Icons/nothing\""},
        {R"("material": {"shader": "Sprites/Nothing"})", "no shader \"Sprites/Nothing\""},
        {R"("material": {"shader": "Sprites/Belt", "_Sped": 1})", "no parameter \"_Sped\""},
        {R"("sprite": "Sprites/Icons/coin", "sortingLayer": "Nowhere")", "no sorting layer \"Nowhere\""},
        {R"("sprite": "Sprites/Icons/coin", "material": {"shader": "Broken"})", "Broken.frag does not compile"},
    };
    writeResource("Shaders/Broken.frag", "#version 300 es\nnonsense");
    for (const auto& [fields, message] : cases) {
        spawn(fmt::format(R"({{"SpriteRenderer": {{{}}}}})", fields));
        shoot();
        // Exactly one problem per case is allowed. Objects of earlier cases stay in the scene, so
        // an error repeated at every drawing would fail the case after it.
        EXPECT_THAT(log.takeProblems(), ElementsAre(testing::HasSubstr(message)));
    }
}

/// The parameter is the screen's width. Pictures are left in the folder that SCRAPLINE_SHOTS names, if it is set.
class ShowcaseTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    void configure(EngineSettings& settings) override {
        settings.device.screenWidth = GetParam();
        // Gives 540x960 and 1080x1920.
        settings.device.screenHeight = GetParam() * 16 / 9;
        settings.resourceFolders.push_back(SCRAPLINE_ENGINE_FIXTURES);
    }
};

TEST_P(ShowcaseTest, EverythingShowsInAFewDrawCalls) {
    needGraphics();
    World::loadScene("Showcase/Scene");
    wait(1);
    const Picture unscrolled = RenderSystem::current().capture();
    const Vec2 list = screenPoint(World::find("Canvas/List"));
    // Drags upwards by a twelfth of the width, which is 90 canvas units at either size, then waits
    // for the list to come to rest.
    drag(list, list + Vec2(0, GetParam() / 12), 0.5f);
    wait(2);
    const Picture shot = RenderSystem::current().capture();
    if (const char* shots = std::getenv("SCRAPLINE_SHOTS"))
        shot.writePng(fmt::format("{}/showcase{}.png", shots, GetParam()));

    EXPECT_LE(RenderSystem::current().drawCalls(), 4);
    for (Text* text : World::find("Canvas")->getInChildren<Text>()) {
        EXPECT_TRUE(text->fits()) << text->text();
        EXPECT_EQ(text->missingGlyphs(), 0) << text->text();
    }

    // Scrolling changes the list and nothing of the interface around it.
    const auto same = [&](int fromCanvasY, int toCanvasY) {
        // Canvas heights run from 960 at the top to -960, rows from 0 downwards: at a width of
        // 540, 580 becomes row 190 and -250 row 605.
        const int top = (960 - fromCanvasY) * GetParam() / 1080, bottom = (960 - toCanvasY) * GetParam() / 1080;
        return std::equal(shot.at(0, top), shot.at(0, bottom), unscrolled.at(0, top));
    };
    EXPECT_TRUE(same(580, -250));
    EXPECT_FALSE(same(-250, -870));
    // Stops at -958, which is row 959 at the smaller size, so the end still lies inside the
    // picture.
    EXPECT_TRUE(same(-870, -958));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShowcaseTest, testing::Values(540, 1080));

} // namespace
} // namespace scrapline
