#pragma once

#include <string>
#include <string_view>

namespace scrapline::utf8 {

/// The characters of a text; a malformed byte becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// Takes the first character off a text that is not empty. A malformed byte is taken alone, as U+FFFD.
char32_t take(std::string_view& text);

/// How many columns of a fixed-width font the character fills: 2 for the wide and fullwidth characters of East Asian
/// scripts and for emoji, 0 for combining marks and for characters that show nothing, else 1. It does not depend on
/// the locale.
int columns(char32_t character);
/// Of a whole text, line breaks included, with each malformed byte as one column.
std::size_t columns(std::string_view text);

} // namespace scrapline::utf8
