#include "tools/bake/Packing.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace scrapline::bake {
namespace {

using Group = std::vector<Picture*>;

/// Cells have even sides, so that no texel of the half-size mipmap mixes two sprites.
int cellSide(int pixels) {
    return (pixels + 2 * extrusion + 1) / 2 * 2;
}

long area(const Group& group) {
    long sum = 0;
    for (const Picture* picture : group)
        sum += cellSide(picture->bitmap.width()) * cellSide(picture->bitmap.height());
    return sum;
}

/// Lays the page out anew with the newcomers on it. Changes nothing if they do not all fit.
bool tryAdding(Group& page, const Group& newcomers) {
    Group all = page;
    all.insert(all.end(), newcomers.begin(), newcomers.end());
    std::vector<stbrp_rect> cells;
    for (const Picture* picture : all)
        cells.push_back({.w = cellSide(picture->bitmap.width()), .h = cellSide(picture->bitmap.height())});

    std::vector<stbrp_node> nodes(pageSize);
    stbrp_context packer;
    stbrp_init_target(&packer, pageSize, pageSize, nodes.data(), pageSize);
    if (!stbrp_pack_rects(&packer, cells.data(), int(cells.size())))
        return false;
    for (size_t index = 0; index < all.size(); ++index) {
        all[index]->x = cells[index].x + extrusion;
        all[index]->y = cells[index].y + extrusion;
    }
    page = std::move(all);
    return true;
}

void place(std::vector<Group>& pages, const Group& group) {
    for (Group& page : pages)
        if (tryAdding(page, group))
            return;
    if (Group fresh; tryAdding(fresh, group)) {
        pages.push_back(std::move(fresh));
        return;
    }
    if (group.size() == 1)
        throw BakeError(group[0]->source.string() + ": the picture is larger than a page");
    const auto middle = group.begin() + group.size() / 2;
    place(pages, Group(group.begin(), middle));
    place(pages, Group(middle, group.end()));
}

} // namespace

int packPictures(std::vector<Picture>& pictures) {
    std::map<std::string, Group> folders;
    for (Picture& picture : pictures)
        folders[picture.folder()].push_back(&picture);
    std::vector<Group> groups;
    for (auto& [name, group] : folders)
        groups.push_back(std::move(group));
    std::ranges::stable_sort(groups, std::greater(), area);

    std::vector<Group> pages;
    for (const Group& group : groups)
        place(pages, group);
    for (size_t page = 0; page < pages.size(); ++page)
        for (Picture* picture : pages[page])
            picture->page = int(page);
    return int(pages.size());
}

} // namespace scrapline::bake
