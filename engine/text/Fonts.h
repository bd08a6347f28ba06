#pragma once

#include "engine/text/GlyphImage.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

struct _FcConfig;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace scrapline {

/// In the order in which they are asked for a character. The last two differ in how they write the same ideographs.
enum class Face : std::uint8_t { Main, Fallback, Arabic, Chinese, Japanese };

/// One picture of a glyph. Lengths are in quarters of a pixel.
struct GlyphKey {
    static constexpr int perPixel = 4;

    Face face = Face::Main;
    std::uint16_t index = 0;
    /// Of the em.
    std::uint16_t size = 0;
    /// How far the shape is grown all round.
    std::uint16_t outline = 0;
    /// How far the pen stands to the right of a pixel's edge.
    std::uint8_t shift = 0;

    std::uint64_t packed() const {
        return std::uint64_t(face) << 56 | std::uint64_t(shift) << 48 | std::uint64_t(index) << 32 |
               std::uint64_t(size) << 16 | outline;
    }
};

/// A glyph in a shaped line. Lengths are in ems.
struct ShapedGlyph {
    Face face;
    /// 0 when no font has the character.
    std::uint16_t index;
    /// The first of the characters that it stands for.
    int character;
    float advance, offsetX, offsetY;
};

/// The system's fonts, each opened when a character first needs it and kept for the life of the process.
class Fonts {
public:
    static Fonts& shared();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// The glyphs of one line, from left to right. `ideographs` is `Face::Chinese` or `Face::Japanese`.
    std::vector<ShapedGlyph> shape(std::u32string_view line, bool rightToLeft, Face ideographs);
    GlyphImage rasterise(GlyphKey key);

private:
    static constexpr std::size_t faceCount = 5;

    Fonts();
    /// Null when it is not installed.
    FT_FaceRec_* open(Face face);
    bool has(Face face, char32_t character);
    Face faceFor(char32_t character, Face previous, Face ideographs);

    _FcConfig* _installed;
    FT_LibraryRec_* _library = nullptr;
    std::array<FT_FaceRec_*, faceCount> _faces{};
    std::array<bool, faceCount> _tried{};
};

} // namespace scrapline
