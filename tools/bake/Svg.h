#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace scrapline::bake {

/// An SVG document taken apart as far as the bake needs: the root element's attributes and the text inside it.
struct Svg {
    std::map<std::string, std::string> attributes;
    std::string body;

    static Svg parse(const std::string& text);
    std::string text() const;

    /// The numbers of a root attribute, which must be as many as in `fallback`; `fallback` if it is absent.
    std::vector<double> numbers(const std::string& attribute, const std::vector<double>& fallback) const;

    /// The ids that the body defines.
    std::set<std::string> definedIds() const;

    /// The ids that the body refers to without defining them.
    std::set<std::string> missingIds() const;
};

} // namespace scrapline::bake
