/*
 * Reads the baked sprite index once, keeps the sprites sorted by path, and looks them up by path
 * or folder. The pointers handed out lead into that one vector, so it must not grow or be
 * reordered after the constructor. A stored sprite is just its path, which loading looks up again.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {
namespace {

Vec4 numbers(const Json& list) {
    Vec4 values(0);
    for (std::size_t index = 0; index < 4; ++index)
        values[static_cast<int>(index)] = list[index].asFloat();
    return values;
}

Sprite readSprite(const Json& entry) {
    const std::string& path = entry["path"].asString();
    const Vec4 rect = numbers(entry["rect"]);
    // "Sprites/Icons/coin" gives the name "coin"; a path without a slash is its own name, since
    // npos + 1 wraps to 0.
    return {.path = path,
            .name = path.substr(path.rfind('/') + 1),
            .page = entry["page"].asInt(),
            .pixels = {rect.x, rect.y, rect.z, rect.w},
            .pivot = Vec2(numbers(entry["pivot"])),
            .border = numbers(entry["border"]),
            .pixelsPerUnit = entry["ppu"].asFloat()};
}

} // namespace

Sprites::Sprites() {
    const std::optional<Json> index = Json::parse(Resources::text("sprites").value_or(""));
    if (!index) {
        Log::error("sprites.json cannot be read: the pictures have not been baked");
        return;
    }
    for (const Json& page : (*index)["pages"].items())
        _pages.push_back(page.asString());
    for (const Json& entry : (*index)["sprites"].items())
        _sprites.push_back(readSprite(entry));
    // find searches by bisection and needs this order; index is given out afterwards because it
    // must match the sorted place.
    std::ranges::sort(_sprites, {}, &Sprite::path);
    for (int place = 0; Sprite & sprite : _sprites)
        sprite.index = place++;
}

Sprites::~Sprites() = default;

const Sprite* Sprites::find(std::string_view path) {
    const auto found = std::ranges::lower_bound(all(), path, std::less<>(), &Sprite::path);
    return found != all().end() && found->path == path ? &*found : nullptr;
}

std::vector<const Sprite*> Sprites::loadAll(std::string_view folder) {
    if (folder.ends_with('/'))
        folder.remove_suffix(1);
    std::vector<const Sprite*> found;
    // Only sprites directly in the folder match: "Sprites/Icons/coin" is found under
    // "Sprites/Icons", not under "Sprites".
    for (const Sprite& sprite : all())
        if (std::string_view(sprite.path).substr(0, sprite.path.rfind('/')) == folder)
            found.push_back(&sprite);
    return found;
}

void Stored<const Sprite*>::load(const Sprite*& sprite, const Json& json, StoreContext& context) {
    // Cleared first, so that a null, a wrong type and an unknown path all leave no sprite.
    sprite = nullptr;
    if (json.isNull() || !context.expect(json.isString(), "a sprite's path"))
        return;
    sprite = Sprites::find(json.asString());
    if (!sprite)
        context.fail(fmt::format("there is no sprite \"{}\"", json.asString()));
}

Json Stored<const Sprite*>::store(const Sprite*& sprite, StoreContext&) {
    return sprite ? Json(sprite->path) : Json();
}

} // namespace scrapline
