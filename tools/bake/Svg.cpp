/*
 * Takes an SVG apart by searching its text, without an XML parser, and puts it together again. The
 * body stays plain text, so a caller may append to it, and the id searches then cover the
 * addition.
 */
#include "tools/bake/Svg.h"

#include "tools/bake/Support.h"

#include <fmt/format.h>

#include <sstream>

namespace scrapline::bake {
namespace {

constexpr const char* blanks = " \t\r\n";

/// Adds every name that follows `opening` in the text.
void collectNames(const std::string& text, std::string_view opening, std::set<std::string>& names) {
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        at += opening.size();
        // If no quote or bracket follows, the name runs to the end of the text.
        names.insert(text.substr(at, text.find_first_of("\"')", at) - at));
    }
}

} // namespace

Svg Svg::parse(const std::string& text) {
    const size_t start = text.find("<svg");
    // The last closing tag counts, so nested <svg> elements stay in the body.
    const size_t end = text.rfind("</svg>");
    if (start == std::string::npos || end == std::string::npos)
        throw BakeError("there is no <svg> ... </svg> element");

    Svg svg;
    size_t at = text.find_first_not_of(blanks, start + std::string_view("<svg").size());
    // Each round starts at an attribute's name and jumps past its value, so a ">" inside quotes
    // does not end the tag.
    while (at < end && text[at] != '>') {
        const size_t opening = text.find_first_of("\"'", at);
        // A value ends at the kind of quote that opened it.
        const size_t closing = opening < end ? text.find(text[opening], opening + 1) : std::string::npos;
        if (closing >= end)
            throw BakeError("an attribute of <svg> has no quoted value");
        const std::string name = text.substr(at, text.find_first_of("= ", at) - at);
        svg.attributes[name] = text.substr(opening + 1, closing - opening - 1);
        at = text.find_first_not_of(blanks, closing + 1);
    }
    if (at >= end)
        throw BakeError("the <svg> tag is not closed");
    svg.body = text.substr(at + 1, end - at - 1);
    return svg;
}

std::string Svg::text() const {
    std::string root = "<svg";
    // The map sorts by name, so reordering attributes in a source does not change this text or a
    // fingerprint made from it.
    for (const auto& [name, value] : attributes)
        root += fmt::format(" {}=\"{}\"", name, value);
    return root + ">" + body + "</svg>";
}

std::vector<double> Svg::numbers(const std::string& attribute, const std::vector<double>& fallback) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end())
        return fallback;
    std::istringstream words(found->second);
    std::vector<double> values;
    for (double value; words >> value;)
        values.push_back(value);
    // Reading stops at the end or at the first word that is no number; only the former sets `eof`.
    if (!words.eof() || values.size() != fallback.size())
        throw BakeError(fmt::format("{}=\"{}\" should be {} number(s)", attribute, found->second, fallback.size()));
    return values;
}

std::set<std::string> Svg::definedIds() const {
    std::set<std::string> ids;
    // The leading blank keeps attributes such as data-id from matching.
    for (const char* opening : {" id=\"", " id='"})
        collectNames(body, opening, ids);
    return ids;
}

std::set<std::string> Svg::missingIds() const {
    std::set<std::string> ids;
    for (const char* opening : {"url(#", "href=\"#", "href='#"})
        collectNames(body, opening, ids);
    for (const std::string& id : definedIds())
        ids.erase(id);
    return ids;
}

} // namespace scrapline::bake
