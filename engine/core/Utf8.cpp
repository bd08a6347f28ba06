#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace scrapline::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
/// By the length of the sequence: the lowest character that needs it.
constexpr std::array<char32_t, 5> lowest{0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

/// Takes the first character off a text that is not empty.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return replacement;
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (byte & 0x3F);
    }
    if (character < lowest[length] || !isCharacter(character))
        return replacement;
    text.remove_prefix(length - 1);
    return character;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += take(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (!isCharacter(character))
            character = replacement;
        int length = 4;
        while (character < lowest[length])
            --length;
        const char32_t marker = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(marker | character >> (6 * (length - 1)));
        for (int rest = length - 2; rest >= 0; --rest)
            text += static_cast<char>(0x80 | (character >> (6 * rest) & 0x3F));
    }
    return text;
}

} // namespace scrapline::utf8
