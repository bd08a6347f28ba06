/*
 * Finds the system's fonts, turns lines of text into positioned glyphs and draws single glyphs as
 * coverage images. shape picks a face for each character through faceFor, which opens faces on
 * demand, and lets raqm lay out the line at one fixed size, so its results are in ems and serve
 * any font size. rasterise later draws a glyph at its real size. Both work on the same FreeType
 * faces and set the size they need before using them.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Log.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <raqm.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace scrapline {
namespace {

// Indexed by the value of Face, so both must keep the same order and length.
constexpr std::array families{"Play", "Noto Sans", "Noto Sans Arabic", "Noto Sans CJK SC", "Noto Sans CJK JP"};

/// FreeType counts in 64ths of a pixel.
constexpr int unitsPerPixel = 64;
/// Lines are shaped once, this many pixels to the em, and scaled from there.
constexpr int shapingSize = 1000;
// Comes to 64000, so an advance of 32000 units is half an em.
constexpr float shapingUnitsPerEm = shapingSize * unitsPerPixel;

// Owns an object of a C library along with the function that frees it. A null pointer is not
// passed to that function.
template <class T>
using Held = std::unique_ptr<T, void (*)(T*)>;

struct FontFile {
    std::string path;
    int index = 0;
};

/// The family's bold face, or what the system offers in its place.
FontFile findBold(FcConfig* installed, const char* family) {
    // The list of arguments is variadic and ends at a null pointer, which needs the cast to be
    // passed with a pointer's size.
    const Held<FcPattern> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                                FC_WEIGHT_BOLD, static_cast<char*>(nullptr)),
                                 FcPatternDestroy);
    // Fontconfig expects both substitutions to be done before it is asked for a match.
    FcConfigSubstitute(installed, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Held<FcPattern> match(FcFontMatch(installed, wanted.get(), &result), FcPatternDestroy);

    FcChar8 *path = nullptr, *found = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return {};
    // The string belongs to the matched pattern, so it is copied before that is freed.
    FontFile file{reinterpret_cast<const char*>(path)};
    // A collection holds several faces in one file. Without an index in the pattern the 0 stays.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    // Fontconfig offers its nearest font when the family is absent, so only comparing names
    // reveals the substitution.
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &found) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(found)) != family)
        Log::warning(fmt::format("The font {} is not installed; {} takes its place", family, file.path));
    return file;
}

/// Spaces, combining accents, joiners and direction marks belong with the character before them.
bool followsPrevious(char32_t c) {
    return c == U' ' || (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F);
}

} // namespace

Fonts& Fonts::shared() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() : _installed(FcInitLoadConfigAndFonts()) {
    FT_Init_FreeType(&_library);
}

Fonts::~Fonts() {
    // This also closes all faces opened from the library, so they are not released one by one.
    FT_Done_FreeType(_library);
    if (_installed)
        FcConfigDestroy(_installed);
}

FT_Face Fonts::open(Face face) {
    const auto slot = static_cast<std::size_t>(face);
    // Marked as tried before the attempt: a font that fails is looked up and logged once, and
    // later calls return null straight away.
    if (!std::exchange(_tried[slot], true)) {
        const FontFile file = findBold(_installed, families[slot]);
        if (FT_New_Face(_library, file.path.c_str(), file.index, &_faces[slot]))
            Log::error(fmt::format("The font {} cannot be opened", families[slot]));
    }
    return _faces[slot];
}

bool Fonts::has(Face face, char32_t character) {
    // FreeType gives index 0 to characters that a face lacks.
    return open(face) && FT_Get_Char_Index(open(face), character) != 0;
}

Face Fonts::faceFor(char32_t character, Face previous, Face ideographs) {
    // A space after an Arabic letter thus stays in the Arabic face if that has one, although Main
    // would be asked first, and the run is not cut in two.
    if (followsPrevious(character) && has(previous, character))
        return previous;
    for (const Face face : {Face::Main, Face::Fallback, Face::Arabic, ideographs})
        if (has(face, character))
            return face;
    // No face has the character, so it becomes glyph 0 of Main, which TextLayout::missingGlyphs
    // counts.
    return Face::Main;
}

std::vector<ShapedGlyph> Fonts::shape(std::u32string_view line, bool rightToLeft, Face ideographs) {
    if (line.empty() || !open(Face::Main))
        return {};
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    const Held<raqm_t> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // Without a language the shaper would follow the process's locale, and so would the forms of ideographs.
    raqm_set_language(shaper.get(), "und", 0, characters.size());

    std::vector<Face> faces;
    for (const char32_t character : line) {
        const Face face = faceFor(character, faces.empty() ? Face::Main : faces.back(), ideographs);
        // Needed for each run, since rasterise may have left another size on the same face.
        if (faces.empty() || face != faces.back())
            FT_Set_Pixel_Sizes(open(face), 0, shapingSize);
        // faces.size() is still the index of the current character here, because its face is added
        // afterwards.
        raqm_set_freetype_face_range(shaper.get(), open(face), faces.size(), 1);
        faces.push_back(face);
    }
    // Hinting would fit the advances to the shaping size, and they could no longer be scaled
    // evenly to others.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    if (!raqm_layout(shaper.get()))
        return {};

    std::size_t count = 0;
    // The array belongs to the shaper, so its values are copied out before that is freed. A
    // cluster is an index into the characters, and so into faces too.
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(shaped, count))
        glyphs.push_back({faces[glyph.cluster], static_cast<std::uint16_t>(glyph.index),
                          static_cast<int>(glyph.cluster), static_cast<float>(glyph.x_advance) / shapingUnitsPerEm,
                          static_cast<float>(glyph.x_offset) / shapingUnitsPerEm,
                          static_cast<float>(glyph.y_offset) / shapingUnitsPerEm});
    return glyphs;
}

GlyphImage Fonts::rasterise(GlyphKey key) {
    // 64 / 4 = 16 units to a quarter pixel: a key size of 50 means 12.5 pixels and is passed as
    // 800.
    constexpr int unitsPerStep = unitsPerPixel / GlyphKey::perPixel;
    const FT_Face face = open(key.face);
    // Light hinting sharpens the horizontal edges and leaves the widths that the shaper counted on.
    if (!face || FT_Set_Char_Size(face, 0, key.size * unitsPerStep, 0, 0) ||
        FT_Load_Glyph(face, key.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
        return {};
    const FT_GlyphSlot slot = face->glyph;
    // Moves the outline before it is drawn, so that the fraction of a pixel shows in the coverage.
    // A shift of 1 is 16 units.
    FT_Outline_Translate(&slot->outline, key.shift * unitsPerStep, 0);
    // A glyph without ink, such as a space, ends here with an empty image.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0 || slot->bitmap.rows == 0)
        return {};

    GlyphImage image{slot->bitmap_left, slot->bitmap_top, static_cast<int>(slot->bitmap.width),
                     static_cast<int>(slot->bitmap.rows)};
    for (int y = 0; y < image.height; ++y) {
        // Rows are copied one at a time because the pitch, the distance between their starts, may
        // be larger than the width.
        const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
        image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return key.outline > 0 ? image.grown(static_cast<float>(key.outline) / GlyphKey::perPixel) : image;
}

} // namespace scrapline
