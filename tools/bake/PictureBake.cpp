/*
 * Bakes the SVG sources into atlas pages and the index that locates each sprite on them. Every
 * picture first goes through its own chain in parallel: definitions, rendering, settings,
 * trimming. Packing then needs the final bitmap sizes of all pictures, so it waits for that stage,
 * and the pages are drawn in parallel after it. Renderings and pages are cached under fingerprints
 * of their content, and cache entries that this run did not use are deleted at the very end.
 */
#include "tools/bake/PictureBake.h"

#include "tools/bake/Packing.h"
#include "tools/bake/Vehicles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace scrapline::bake {
namespace {

constexpr const char* definitionsName = "defs.svg";
constexpr const char* commonFolder = "Sprites";
constexpr const char* iconPath = "icon";
constexpr double defaultPixelsPerUnit = 180;

/// Runs `work` and puts the file's name before any error of it.
void concerning(const fs::path& file, const std::function<void()>& work) {
    // Only a BakeError gets the file's name; other exceptions pass through unchanged.
    try {
        work();
    } catch (const BakeError& error) {
        throw BakeError(file.string() + ": " + error.what());
    }
}

// Sorting by path fixes the order for everything that follows and puts equal paths side by side,
// which `adjacent_find` needs to notice two sources making the same sprite.
std::vector<Picture> readSources(const fs::path& resources) {
    std::vector<Picture> pictures;
    for (const fs::path& file : findFiles(resources, ".svg")) {
        if (file.filename() == definitionsName)
            continue;
        concerning(file, [&] {
            // The path loses the resources folder and the extension, so "Sprites/Icons/coin.svg"
            // below the resources becomes "Sprites/Icons/coin". A vehicle is replaced by whatever
            // pictures are derived from it.
            const Picture picture{file.lexically_relative(resources).replace_extension(), file,
                                  Svg::parse(readFile(file))};
            std::ranges::move(isVehicle(picture) ? deriveVehicle(picture) : std::vector{picture},
                              std::back_inserter(pictures));
        });
    }
    std::ranges::sort(pictures, {}, &Picture::path);
    if (const auto twin = std::ranges::adjacent_find(pictures, {}, &Picture::path); twin != pictures.end())
        throw BakeError(
            fmt::format("{} and {} both make {}", twin[0].source.string(), twin[1].source.string(), twin->path));
    return pictures;
}

/// Appends the definitions of the picture's folder and the common ones, each only if the picture needs it, so that
/// editing them renders no other picture again. They come last because the first element with an id wins.
void addDefinitions(Picture& picture, const fs::path& resources) {
    // The picture's own folder goes first, so its definitions win over common ones with the same
    // id.
    for (const fs::path& folder : {picture.source.parent_path(), resources / commonFolder}) {
        const fs::path file = folder / definitionsName;
        if (!fs::exists(file))
            continue;
        Svg definitions;
        concerning(file, [&] { definitions = Svg::parse(readFile(file)); });
        const std::set<std::string> offered = definitions.definedIds();
        // The missing ids are worked out anew for each folder. References inside definitions just
        // added count too, so a folder's definitions can in turn pull in the common ones.
        if (std::ranges::any_of(picture.svg.missingIds(), [&](const auto& id) { return offered.contains(id); }))
            picture.svg.body += "<defs>" + definitions.body + "</defs>";
    }
    if (const auto missing = picture.svg.missingIds(); !missing.empty())
        throw BakeError(fmt::format("nothing has the id \"{}\"", fmt::join(missing, "\", \"")));
}

// The PNG is looked up by a fingerprint of the path and the complete document, so this must run
// after the definitions are added. Including the path keeps two sprites with identical drawings
// from writing the same cache files at the same time.
void render(Picture& picture, const fs::path& cache) {
    if (!picture.svg.attributes.contains("width") || !picture.svg.attributes.contains("height"))
        throw BakeError("<svg> needs a width and a height");
    const std::string document = picture.svg.text();
    picture.fingerprint = fingerprint(picture.path + document);
    const fs::path stem = cache / picture.fingerprint;
    const std::string input = stem.string() + ".svg", draft = stem.string() + ".draft", png = stem.string() + ".png";
    // The existence of the PNG is the only sign of a finished rendering. The converter therefore
    // writes to a draft, which gets the final name only after the program has succeeded.
    if (!fs::exists(png)) {
        writeFile(input, document);
        runProgram({RSVG_CONVERT, "--output", draft, input});
        fs::rename(draft, png);
        fs::remove(input);
    }
    picture.bitmap = Bitmap::load(png);
}

// The fallbacks also fix how many numbers each attribute must hold: two, four and one. The border
// is checked against the bitmap, so the picture must be rendered already.
void readSettings(Picture& picture) {
    picture.pivot = picture.svg.numbers("data-pivot", {0.5, 0.5});
    picture.border = picture.svg.numbers("data-border", {0, 0, 0, 0});
    picture.pixelsPerUnit = picture.svg.numbers("data-ppu", {defaultPixelsPerUnit})[0];
    const std::vector<double>& border = picture.border;
    if (std::ranges::min(border) < 0 || border[0] + border[2] > picture.bitmap.width() ||
        border[1] + border[3] > picture.bitmap.height())
        throw BakeError("data-border does not fit inside the picture");
    if (picture.pixelsPerUnit <= 0)
        throw BakeError("data-ppu must be above 0");
}

// Cuts the bitmap to its visible part and restates the pivot, a fraction of the size, for the
// smaller picture.
void trim(Picture& picture) {
    const Area visible = picture.bitmap.visibleArea();
    if (visible.width == 0)
        throw BakeError(picture.path + " comes out empty");
    // One empty pixel stays all round: a rotated sprite gets its smooth edge from it.
    const Area kept{visible.x - 1, visible.y - 1, visible.width + 2, visible.height + 2};
    // The pivot's height counts from the bottom, so the rows cut off below matter, not those
    // above. This is -1 when the drawing touches the bottom edge.
    const int below = picture.bitmap.height() - kept.y - kept.height;
    // Uses the old bitmap size, so it must come before the cut. With a width of 100, 20 columns
    // cut off on the left and 40 kept, a pivot of 0.5 becomes (50 - 20) / 40 = 0.75.
    picture.pivot = {(picture.pivot[0] * picture.bitmap.width() - kept.x) / kept.width,
                     (picture.pivot[1] * picture.bitmap.height() - below) / kept.height};
    picture.bitmap = picture.bitmap.cut(kept);
}

std::string pageName(int page) {
    return fmt::format("atlas{}.png", page);
}

/// Writes a page unless the cache holds it already, and returns its fingerprint.
std::string writePage(int page, const std::vector<Picture>& pictures, const Folders& folders) {
    // The layout text names each sprite on the page with its position, so a page is drawn again
    // when a sprite on it changes, moves, comes or goes.
    std::string layout;
    for (const Picture& picture : pictures)
        if (picture.page == page)
            layout += fmt::format("{} {} {};", picture.fingerprint, picture.x, picture.y);
    const std::string print = fingerprint(layout);
    const fs::path cached = folders.cache / (print + ".png");
    if (!fs::exists(cached)) {
        Bitmap sheet(pageSize, pageSize);
        for (const Picture& picture : pictures) {
            if (picture.page != page)
                continue;
            const Bitmap& bitmap = picture.bitmap;
            // The cell is the sprite with the extrusion on all sides: 10 by 6 pixels become 14 by
            // 10. Pasting it two pixels up and to the left puts the sprite itself exactly at its
            // packed position.
            Bitmap cell =
                bitmap.cut({-extrusion, -extrusion, bitmap.width() + 2 * extrusion, bitmap.height() + 2 * extrusion});
            cell.bleed();
            sheet.paste(cell, picture.x - extrusion, picture.y - extrusion);
        }
        sheet.save(cached);
    }
    // The page is copied out of the cache even if it was not drawn now, because the baked folder
    // may hold another page under that number.
    writeFile(folders.baked / pageName(page), readFile(cached));
    return print;
}

// Pages are listed in the order of their numbers, so a sprite's "page" is an index into "pages".
// The rectangle leaves out the extrusion.
void writeIndex(const std::vector<Picture>& pictures, int pageCount, const fs::path& baked) {
    using Json = nlohmann::ordered_json;
    Json index{{"pageSize", pageSize}, {"pages", Json::array()}, {"sprites", Json::array()}};
    for (int page = 0; page < pageCount; ++page)
        index["pages"].push_back(pageName(page));
    for (const Picture& picture : pictures)
        index["sprites"].push_back({{"path", picture.path},
                                    {"page", picture.page},
                                    {"rect", {picture.x, picture.y, picture.bitmap.width(), picture.bitmap.height()}},
                                    {"pivot", picture.pivot},
                                    {"border", picture.border},
                                    {"ppu", picture.pixelsPerUnit}});
    writeFile(baked / "sprites.json", index.dump() + "\n");
}

void removeLeftovers(const Folders& folders, const std::set<std::string>& inUse, int pageCount) {
    // The stem is the fingerprint without its extension, so drafts and inputs left by an
    // interrupted run go as well, unless their fingerprint is in use.
    for (const auto& entry : fs::directory_iterator(folders.cache))
        if (!inUse.contains(entry.path().stem()))
            fs::remove(entry);
    // Page numbers have no gaps, so the first missing file ends the search. If five pages shrink
    // to three, atlas3.png and atlas4.png are removed.
    for (int page = pageCount; fs::exists(folders.baked / pageName(page)); ++page)
        fs::remove(folders.baked / pageName(page));
}

} // namespace

void bakePictures(const Folders& folders) {
    fs::create_directories(folders.cache);
    std::vector<Picture> pictures = readSources(folders.resources);
    // Each job changes only its own element, and the vector keeps its size meanwhile.
    inParallel(pictures.size(), [&](size_t index) {
        Picture& picture = pictures[index];
        concerning(picture.source, [&] {
            addDefinitions(picture, folders.resources);
            render(picture, folders.cache);
            readSettings(picture);
            if (picture.trimmed)
                trim(picture);
        });
    });
    // Collected before the icon leaves the list, or its cached rendering would be deleted and made
    // again in each run.
    std::set<std::string> inUse;
    for (const Picture& picture : pictures)
        inUse.insert(picture.fingerprint);

    // The icon becomes a file of its own. It must be gone before packing, so that it takes no room
    // on a page and does not appear in the index.
    if (const auto icon = std::ranges::find(pictures, iconPath, &Picture::path); icon != pictures.end()) {
        icon->bitmap.save(folders.baked / "icon.png");
        pictures.erase(icon);
    }

    const int pageCount = packPictures(pictures);
    std::vector<std::string> pagePrints(pageCount);
    // The vector has its full size beforehand, so each job fills its own slot without a lock.
    inParallel(pageCount, [&](size_t page) { pagePrints[page] = writePage(int(page), pictures, folders); });
    writeIndex(pictures, pageCount, folders.baked);
    inUse.insert(pagePrints.begin(), pagePrints.end());
    removeLeftovers(folders, inUse, pageCount);
}

} // namespace scrapline::bake
