#pragma once

#include <string>
#include <string_view>

namespace scrapline::utf8 {

/// The characters of a text; a malformed byte becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

} // namespace scrapline::utf8
