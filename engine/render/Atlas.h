#pragma once

#include "engine/core/Math.h"
#include "engine/text/Fonts.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace scrapline {

struct Picture;
struct Sprite;

/// The one texture that everything is drawn from, with premultiplied alpha: every sprite at several sizes, and a band
/// that takes glyphs as they are needed. Each size of a sprite has a rim of its own, so unlike mipmaps of whole pages
/// it never picks up a neighbour's colour. It stays bound for as long as it exists.
class Atlas {
public:
    /// A rectangle in texture coordinates, from the picture's lower left corner.
    struct Region {
        Vec2 origin{0}, extent{0};
        /// Its size in texels.
        Vec2 texels{1};
        /// A part of the picture, in fractions of it, that is opaque wherever it is sampled; may be empty.
        Rect solid;

        Vec2 at(Vec2 uv) const { return origin + extent * uv; }
        bool operator==(const Region&) const = default;
    };
    struct Glyph {
        Region region;
        /// In pixels from the pen; empty for a glyph without ink.
        Rect box;
    };

    /// `halved` leaves out the sprites' full size, and with it three quarters of the memory.
    explicit Atlas(bool halved);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    bool halved() const { return _halved; }
    /// The size of the sprite that suits drawing each of its pixels `magnification` screen pixels wide.
    /// A null sprite is solid white.
    const Region& region(const Sprite* sprite, float magnification) const;
    /// Null when the band is full: draw what refers to its glyphs, then `clearGlyphs`.
    const Glyph* glyph(GlyphKey key);
    void clearGlyphs();

private:
    class Packer;
    /// Full size, a half, a quarter and an eighth.
    static constexpr int levels = 4;
    using Corners = std::vector<std::array<glm::ivec2, levels>>;

    /// Decides where each level of each sprite goes, and with that the texture's size.
    Corners arrange();
    void loadPage(int page, const Corners& corners);
    /// Puts the picture, whose outermost texels are its rim, at `corner`. `texels` is the size of what the rim holds.
    Region upload(const Picture& picture, glm::ivec2 corner, Vec2 texels);

    bool _halved;
    int _firstLevel;
    unsigned _texture = 0;
    glm::ivec2 _size{0};
    Region _white;
    std::vector<std::array<Region, levels>> _sprites;
    std::unique_ptr<Packer> _band;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
};

} // namespace scrapline
