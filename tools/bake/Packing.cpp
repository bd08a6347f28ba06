/*
 * Spreads pictures over as few rounds of square pages as the packer needs, and writes page and
 * position into each picture. Every round opens an empty page for those still waiting.
 */
#include "tools/bake/Packing.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace scrapline::bake {
namespace {

/// Cells have even sides, so that no texel of the half-size mipmap mixes two sprites.
int cellSide(int pixels) {
    // Adds the border on both sides and rounds up: 9 becomes 10, and 10 stays 10.
    return (pixels + 2 * extrusion + 1) / 2 * 2;
}

} // namespace

int packPictures(std::vector<Picture>& pictures) {
    std::vector<stbrp_rect> waiting;
    // The id is the index in `pictures`, which still holds when `waiting` shrinks.
    for (const Picture& picture : pictures)
        waiting.push_back(
            {.id = int(waiting.size()), .w = cellSide(picture.bitmap.width()), .h = cellSide(picture.bitmap.height())});

    int page = 0;
    for (; !waiting.empty(); ++page) {
        std::vector<stbrp_node> nodes(pageSize);
        stbrp_context packer;
        stbrp_init_target(&packer, pageSize, pageSize, nodes.data(), pageSize);
        stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));
        for (const stbrp_rect& cell : waiting)
            if (cell.was_packed) {
                Picture& picture = pictures[cell.id];
                picture.page = page;
                // Points at the picture itself, inside its border.
                picture.x = cell.x + extrusion;
                picture.y = cell.y + extrusion;
            }
        // Nothing fitted on an empty page, so further rounds would never end.
        if (std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; }) == 0)
            throw BakeError(pictures[waiting.front().id].source.string() + ": the picture is larger than a page");
    }
    return page;
}

} // namespace scrapline::bake
