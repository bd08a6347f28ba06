#include "tools/bake/Vehicles.h"

#include <fmt/format.h>

namespace scrapline::bake {
namespace {

constexpr int lookCount = 4;
constexpr int pieceCount = 3;

/// Pieces are cut from a square of the drawing and shrunk, as if crushed, to fit their collider.
constexpr int pieceSpan = 124;
constexpr int piecePixels = 86, piecePixelsPerUnit = 182;
constexpr int scrapSpan = 64;

/// Hides what belongs to other looks: "from2" is shown from look 2 on, "until1" up to and including look 1.
std::string lookStyle(int look) {
    std::string style;
    for (int other = 0; other < lookCount; ++other)
        if (other != look)
            style += fmt::format(".{}{}{{display:none}}", other > look ? "from" : "until", other);
    return "<style>" + style + "</style>";
}

void frameOrigin(Svg& svg, int span, int pixels) {
    svg.attributes["viewBox"] = fmt::format("{0} {0} {1} {1}", -span / 2, span);
    svg.attributes["width"] = svg.attributes["height"] = std::to_string(pixels);
}

Picture makeLook(Picture picture, int look) {
    if (look > 0)
        picture.path += fmt::format("_{}", look);
    picture.svg.attributes["class"] = fmt::format("look{}", look);
    picture.svg.body += lookStyle(look);
    picture.trimmed = true;
    return picture;
}

/// The part of a look inside the outline "tearN" around (x, y), with "damageN" drawn wherever there is metal.
Picture makePiece(Picture picture, int number, double x, double y) {
    picture.path += fmt::format("_Detail{}", number);
    frameOrigin(picture.svg, pieceSpan, piecePixels);
    picture.svg.attributes["data-ppu"] = std::to_string(piecePixelsPerUnit);
    picture.svg.body = fmt::format(
        R"svg(<defs><g id="whole" transform="translate({2} {3})">{0}</g>
<clipPath id="cut"><use href="#tear{1}"/></clipPath>
<filter id="whiten"><feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0"/></filter>
<mask id="metal"><use href="#whole" filter="url(#whiten)"/></mask></defs>
<g clip-path="url(#cut)"><use href="#whole"/><use href="#damage{1}" mask="url(#metal)"/></g>)svg",
        picture.svg.body, number, -x, -y);
    return picture;
}

/// The source's own element "scrap", in the colours of the first look.
Picture makeScrap(Picture picture) {
    picture.path += "_Min";
    frameOrigin(picture.svg, scrapSpan, scrapSpan);
    picture.svg.body = "<defs>" + picture.svg.body + "</defs><use href=\"#scrap\"/>";
    return picture;
}

} // namespace

bool isVehicle(const Picture& picture) {
    return picture.svg.attributes.contains("data-tears");
}

std::vector<Picture> deriveVehicle(const Picture& source) {
    const std::vector<double> tears = source.svg.numbers("data-tears", std::vector<double>(2 * pieceCount));
    std::vector<Picture> pictures{makeScrap(makeLook(source, 0))};
    for (int look = 0; look < lookCount; ++look) {
        const Picture whole = makeLook(source, look);
        pictures.push_back(whole);
        for (int piece = 0; piece < pieceCount; ++piece)
            pictures.push_back(makePiece(whole, piece + 1, tears[2 * piece], tears[2 * piece + 1]));
    }
    return pictures;
}

} // namespace scrapline::bake
