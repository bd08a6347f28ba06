/*
 * Arranges the sprites, copies them from their pages into one texture and adds glyphs to it on
 * demand. The constructor fixes the order: `arrange` settles the first level, the corners and the
 * texture's height, then storage of just that size is allocated, and only then can `upload` turn
 * corners into texture coordinates. Every upload goes to the texture that is bound at the time, so
 * the constructor's binding has to last. Glyphs come later through `glyph`, which fills the band
 * until `_band` has no room and `clearGlyphs` starts it afresh.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace scrapline {
namespace {

// OpenGL ES 3 promises textures of at least 2048 texels a side, so the smaller width works
// everywhere.
constexpr int halvedWidth = 2048, fullWidth = 4096;
constexpr int bandHeight = 640;
/// Between the glyph band and the sprites lies a row for the white texel.
constexpr int whiteCell = 3, spritesTop = bandHeight + whiteCell;
/// Beyond this many texels to the pixel, bilinear filtering begins to shimmer.
constexpr float mostMinification = 1.7f;

// This may be a fraction where the halved picture is rounded up: a sprite 5 pixels wide counts as
// 2.5 texels at level 1, in a picture of 3.
Vec2 texelsAt(const Sprite& sprite, int level) {
    return sprite.pixels.size() / static_cast<float>(1 << level);
}

Picture cutPremultiplied(const Picture& page, Rect area) {
    Picture cut = Picture::blank(static_cast<int>(area.width), static_cast<int>(area.height));
    for (int y = 0; y < cut.height; ++y) {
        const std::uint8_t* from = page.at(static_cast<int>(area.x), static_cast<int>(area.y) + y);
        std::uint8_t* to = cut.at(0, y);
        for (int x = 0; x < cut.width; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest: a channel of 200 under an alpha of 128 gives 25727
            // / 255, which is 100.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return cut;
}

// An odd side is rounded up and its last texel is averaged with itself: 5 columns become 3, the
// last made from column 4 alone. The input has to be premultiplied already, or the colour of clear
// texels would bleed into the average.
Picture halve(const Picture& picture) {
    Picture half = Picture::blank((picture.width + 1) / 2, (picture.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = picture.at(0, 2 * y);
        const std::uint8_t* lower = picture.at(0, std::min(2 * y + 1, picture.height - 1));
        std::uint8_t* to = half.at(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 8 * x, right = 4 * std::min(2 * x + 1, picture.width - 1);
            for (int c = 0; c < 4; ++c)
                *to++ = static_cast<std::uint8_t>(
                    (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
        }
    }
    return half;
}

/// With its edges repeated once all round.
Picture withRim(const Picture& picture) {
    Picture rimmed = Picture::blank(picture.width + 2, picture.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        // Clamping the row makes the first and last rows repeat, which fills the rim's corners
        // too.
        const int row = std::clamp(y - 1, 0, picture.height - 1);
        std::memcpy(rimmed.at(0, y), picture.at(0, row), 4);
        std::memcpy(rimmed.at(1, y), picture.at(0, row), 4 * static_cast<std::size_t>(picture.width));
        std::memcpy(rimmed.at(rimmed.width - 1, y), picture.at(picture.width - 1, row), 4);
    }
    return rimmed;
}

/// Grown from the middle, a side at a time. `texels` is the size that counts as the whole picture.
Rect solidPart(const Picture& picture, Vec2 texels) {
    // Both corners are inclusive. An area that reaches outside the picture counts as not opaque,
    // and that is what stops the growth at the edges.
    const auto opaque = [&](glm::ivec2 low, glm::ivec2 high) {
        if (low.x < 0 || low.y < 0 || high.x >= picture.width || high.y >= picture.height)
            return false;
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x)
                if (picture.at(x, y)[3] != 255)
                    return false;
        return true;
    };
    glm::ivec2 low(picture.width / 2, picture.height / 2), high = low;
    if (!opaque(low, high))
        return {};
    // The size before each round is kept, and a round that moves no side ends the loop. The start
    // of -1 differs from the first size of 0, so at least one round runs.
    for (glm::ivec2 before(-1); std::exchange(before, high - low) != high - low;) {
        // Each test yields 0 or 1, the step to take. Later sides are tested over the range already
        // widened, so the corners are checked as well.
        low.x -= opaque({low.x - 1, low.y}, {low.x - 1, high.y});
        high.x += opaque({high.x + 1, low.y}, {high.x + 1, high.y});
        low.y -= opaque({low.x, low.y - 1}, {high.x, low.y - 1});
        high.y += opaque({low.x, high.y + 1}, {high.x, high.y + 1});
    }
    // Filtering blends the outermost texels with their neighbours, which at the picture's edge are the rim's copies.
    const Vec2 from = Vec2(low.x > 0 ? low.x + 1 : 0, low.y > 0 ? low.y + 1 : 0) / texels;
    // In a picture 8 texels wide with columns 2 to 5 opaque, the part runs from 3 to 5: a sample
    // at 3 blends columns 2 and 3, one at 5 blends 4 and 5. If column 7 is opaque as well, it runs
    // on to 8.
    const Vec2 to = Vec2(high.x + (high.x + 1 == picture.width), high.y + (high.y + 1 == picture.height)) / texels;
    // Rows count from the top but a region's fractions from the bottom, hence the flip.
    return Rect::between({from.x, 1 - to.y}, {to.x, 1 - from.y});
}

/// White, with a clear rim.
Picture pictureOf(const GlyphImage& image) {
    Picture picture = Picture::blank(image.width + 2, image.height + 2);
    // White premultiplied by its coverage has the coverage in all four channels.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            std::memset(picture.at(x + 1, y + 1), image.at(x, y), 4);
    return picture;
}

} // namespace

class Atlas::Packer {
public:
    // The context keeps pointers into `_nodes`, so a packer must stay where it was made. With a
    // node for each column, the packer need not round widths up.
    Packer(int width, int height) : _nodes(width) { stbrp_init_target(&_context, width, height, _nodes.data(), width); }
    /// Returns whether there was room for all.
    bool place(std::span<stbrp_rect> cells) {
        // Cells of later calls go beside those already placed.
        return stbrp_pack_rects(&_context, cells.data(), static_cast<int>(cells.size()));
    }

private:
    stbrp_context _context;
    std::vector<stbrp_node> _nodes;
};

Atlas::Atlas(bool halved) : _halved(halved), _firstLevel(halved ? 1 : 0), _sprites(Sprites::all().size()) {
    const Corners corners = arrange();
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // One texel and its rim fill exactly the 3 by 3 cell reserved below the band.
    _white = upload(withRim({1, 1, {255, 255, 255, 255}}), {0, bandHeight}, Vec2(1));
    _white.solid = {0, 0, 1, 1};
    for (int page = 0; page < std::ssize(Sprites::pages()); ++page)
        loadPage(page, corners);
    clearGlyphs();
#ifdef __GLIBC__
    // The decoded pages are larger than all else the game allocates; the allocator would keep their memory for good.
    malloc_trim(0);
#endif
}

Atlas::~Atlas() {
    glDeleteTextures(1, &_texture);
}

Atlas::Corners Atlas::arrange() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    largest = std::max(largest, halvedWidth);
    _size = {std::min(_halved ? halvedWidth : fullWidth, largest), spritesTop};

    // Where the graphics card has no texture large enough, the sprites make do with less detail.
    std::vector<stbrp_rect> cells;
    // Each failed attempt drops the largest level left and packs again from nothing.
    for (;; ++_firstLevel) {
        cells.clear();
        for (const Sprite& sprite : Sprites::all())
            for (int level = _firstLevel; level < levels; ++level) {
                const Vec2 texels = texelsAt(sprite, level);
                // The id carries both numbers: sprite 5 at level 2 is 22, and 22 / 4 and 22 % 4
                // give them back. The 2 added to each side is for the rim.
                cells.push_back({.id = sprite.index * levels + level,
                                 .w = static_cast<stbrp_coord>(std::ceil(texels.x) + 2),
                                 .h = static_cast<stbrp_coord>(std::ceil(texels.y) + 2)});
            }
        if (Packer(_size.x, largest - spritesTop).place(cells) || _firstLevel == levels - 1)
            break;
    }

    Corners corners(_sprites.size());
    for (const stbrp_rect& cell : cells)
        if (cell.was_packed) {
            corners[cell.id / levels][cell.id % levels] = {cell.x, spritesTop + cell.y};
            _size.y = std::max(_size.y, spritesTop + cell.y + cell.h);
        }
    return corners;
}

void Atlas::loadPage(int page, const Corners& corners) {
    const std::string& path = Sprites::pages()[page];
    const Picture sheet = Picture::readPng(Resources::locate(path).value_or(""));
    const Rect whole = Rect::between(Vec2(0), {sheet.width, sheet.height});
    for (const Sprite& sprite : Sprites::all()) {
        if (sprite.page != page)
            continue;
        // The first sprite that fails ends the page: those before it stay loaded, the rest keep
        // their default regions.
        if (sprite.pixels.intersection(whole) != sprite.pixels || !sprite.pixels.overlaps(whole))
            return Log::error(fmt::format("{} cannot be read or does not hold {}", path, sprite.path));
        Picture picture = cutPremultiplied(sheet, sprite.pixels);
        // Each level is made from the one before, so halving starts at full size even when the
        // first levels are not uploaded.
        for (int level = 0; level < levels; ++level, picture = halve(picture))
            if (level >= _firstLevel) {
                Region& region = _sprites[sprite.index][level];
                region = upload(withRim(picture), corners[sprite.index][level], texelsAt(sprite, level));
                region.solid = solidPart(picture, region.texels);
            }
    }
}

Atlas::Region Atlas::upload(const Picture& picture, glm::ivec2 corner, Vec2 texels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.rgba.data());
    // The corner is the rim's, so the picture starts one texel in. Texture rows run downwards,
    // hence the negative height: at corner (10, 20) with 4 by 4 texels, the origin is (11, 25) and
    // the top left is (11, 21).
    const Vec2 lowerLeft = Vec2(corner) + Vec2(1, 1 + texels.y);
    return {lowerLeft / Vec2(_size), Vec2(texels.x, -texels.y) / Vec2(_size), texels};
}

const Atlas::Region& Atlas::region(const Sprite* sprite, float magnification) const {
    if (!sprite)
        return _white;
    int level = _firstLevel;
    // At a magnification of 0.5, level 0 gives 0.85 and is passed over, and level 1 gives 1.7 and
    // is taken; at 0.6, level 0 already gives 1.02.
    while (level < levels - 1 && magnification * static_cast<float>(1 << level) * mostMinification < 1)
        ++level;
    return _sprites[sprite->index][level];
}

// The pointer holds while more glyphs are added, as the map never moves its elements, but not past
// `clearGlyphs`. A glyph without ink is remembered too, so it is rasterised only once.
const Atlas::Glyph* Atlas::glyph(GlyphKey key) {
    if (const auto known = _glyphs.find(key.packed()); known != _glyphs.end())
        return &known->second;

    Glyph glyph;
    if (const GlyphImage image = Fonts::shared().rasterise(key); !image.coverage.empty()) {
        const Picture picture = pictureOf(image);
        stbrp_rect cell{.w = static_cast<stbrp_coord>(picture.width), .h = static_cast<stbrp_coord>(picture.height)};
        // Nothing is remembered here, so the same key can be tried again once the band is cleared.
        if (!_band->place({&cell, 1}))
            return nullptr;
        const Vec2 size(image.width, image.height);
        const Region ink = upload(picture, {cell.x, cell.y}, size);
        // Half a texel of the clear rim is drawn too, or a scaled glyph would end in a hard edge.
        const Vec2 margin = Vec2(0.5f) / size;
        // For an image 8 texels wide the margin is 1/16 on each side, so the region is 9 texels
        // wide. It ends at the middle of the rim's texels, where filtering gives whatever lies
        // beyond the cell no weight.
        glyph.region = {ink.at(-margin), ink.extent * (Vec2(1) + 2.0f * margin), size + Vec2(1)};
        const Vec2 corner = Vec2(image.left, image.top - image.height) - Vec2(0.5f);
        glyph.box = Rect::between(corner, corner + glyph.region.texels);
    }
    return &_glyphs.emplace(key.packed(), glyph).first->second;
}

void Atlas::clearGlyphs() {
    _glyphs.clear();
    // The old texels stay in the texture; each new glyph overwrites its own cell, rim included.
    _band = std::make_unique<Packer>(_size.x, bandHeight);
}

} // namespace scrapline
