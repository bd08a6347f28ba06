#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

/// A text with its colour tags taken out.
struct RichText {
    std::u32string characters;
    /// For each character, that of the innermost tag around it.
    std::vector<std::optional<Color>> colors;

    /// A tag that is left open lasts to the end; anything that is not a well-formed tag is text.
    static RichText parse(std::string_view markup);
};

} // namespace scrapline
