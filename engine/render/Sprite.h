#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Description.h"

#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

/// A picture on an atlas page. Sprites last for the run and are passed as `const Sprite*`.
struct Sprite {
    static constexpr float defaultPixelsPerUnit = 180;

    /// Such as "Sprites/Icons/coin", and its last part.
    std::string path, name;
    int page = 0;
    /// On the page, in pixels from its top left.
    Rect pixels;
    Vec2 pivot{0.5f};
    /// Nine-slice margins in pixels: left, bottom, right, top.
    Vec4 border{0};
    float pixelsPerUnit = defaultPixelsPerUnit;
    /// Its place in `Sprites::all`.
    int index = 0;

    /// In canvas units: one to the pixel at the default `pixelsPerUnit`.
    Vec2 nativeSize() const { return pixels.size() * (defaultPixelsPerUnit / pixelsPerUnit); }
};

/// Every baked sprite. Needs no graphics context.
class Sprites : public Service<Sprites> {
public:
    Sprites();
    ~Sprites();

    /// Null when there is none.
    static const Sprite* find(std::string_view path);
    /// The sprites of an atlas folder.
    static std::vector<const Sprite*> loadAll(std::string_view folder);
    /// Sorted by path.
    static const std::vector<Sprite>& all() { return current()._sprites; }
    /// The resource paths of the pages' PNG files.
    static const std::vector<std::string>& pages() { return current()._pages; }

private:
    std::vector<Sprite> _sprites;
    std::vector<std::string> _pages;
};

SCRAPLINE_STORED(const Sprite*);

} // namespace scrapline
