/*
 * Splits marked-up text into plain characters and a colour for each. The loop takes one tag or one
 * stretch of text from the front per round, with a stack holding the colours of the open tags.
 */
#include "engine/text/RichText.h"

#include "engine/core/Utf8.h"

#include <algorithm>

namespace scrapline {

RichText RichText::parse(std::string_view markup) {
    constexpr std::string_view opening = "<color=#", closing = "</color>";
    RichText text;
    std::vector<Color> open;
    while (!markup.empty()) {
        if (markup.starts_with(closing) && !open.empty()) {
            open.pop_back();
            markup.remove_prefix(closing.size());
            continue;
        }
        // If the colour cannot be read, control falls through and the tag is kept as text.
        if (const std::size_t end = markup.find('>'); markup.starts_with(opening) && end != markup.npos)
            if (const auto color = Color::fromHex(markup.substr(opening.size(), end - opening.size()))) {
                open.push_back(*color);
                markup.remove_prefix(end + 1);
                continue;
            }

        // Searching from 1 lets a '<' that begins no tag pass as text, so each round consumes
        // something: "a<b" yields "a", then "<b".
        const std::size_t plain = std::min(markup.find('<', 1), markup.size());
        for (const char32_t character : utf8::decode(markup.substr(0, plain)))
            if (character != U'\r') {
                // Both lists grow together, since one index serves them both.
                text.characters.push_back(character == U'\t' ? U' ' : character);
                text.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
            }
        markup.remove_prefix(plain);
    }
    return text;
}

} // namespace scrapline
