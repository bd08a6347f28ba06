#include "engine/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace scrapline::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
/// By the length of the sequence: the lowest character that needs it.
constexpr std::array<char32_t, 5> lowest{0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

struct Range {
    char32_t first, last;
};

/// Combining marks, controls and characters that only shape their neighbours or the direction of the text. The marks
/// of other scripts are left out, so they count as one column, which only breaks a line early.
constexpr Range zeroWidth[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F},   {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF},
    {0x05C1, 0x05C2}, {0x05C4, 0x05C5},   {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4},   {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x1160, 0x11FF},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x202A, 0x202E},
    {0x2060, 0x206F}, {0x20D0, 0x20FF},   {0x302A, 0x302D}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF}, {0xE0000, 0xE0FFF},
};

/// The wide and fullwidth characters of East Asian scripts, and the symbols shown as emoji by default. The blocks of
/// emoji count whole, the few narrow symbols among them included: a line broken early does no harm, one too long
/// does.
constexpr Range doubleWidth[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},
    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x16FF0, 0x16FF1}, {0x17000, 0x18DFF}, {0x1AFF0, 0x1B2FF},
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F265},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0}, {0x1F900, 0x1F9FF},
    {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

/// The search below needs them in order, apart from each other.
constexpr bool inOrder(std::span<const Range> ranges) {
    const auto overlap = [](Range before, Range after) { return before.last >= after.first; };
    return std::ranges::all_of(ranges, [](Range range) { return range.first <= range.last; }) &&
           std::ranges::adjacent_find(ranges, overlap) == ranges.end();
}
static_assert(inOrder(zeroWidth) && inOrder(doubleWidth));

bool within(std::span<const Range> ranges, char32_t c) {
    const auto range = std::ranges::lower_bound(ranges, c, {}, &Range::last);
    return range != ranges.end() && range->first <= c;
}

} // namespace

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

int columns(char32_t character) {
    // Marks within the wide blocks, such as the voicing marks of kana, are marks first.
    if (within(zeroWidth, character))
        return 0;
    return within(doubleWidth, character) ? 2 : 1;
}

std::size_t columns(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty())
        count += static_cast<std::size_t>(columns(take(text)));
    return count;
}

} // namespace scrapline::utf8
