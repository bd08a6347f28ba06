/*
 * Loads and saves PNG pictures and offers the pixel work for baking them: finding the visible
 * part, cutting, pasting and spreading colour into invisible pixels. Failures to read or encode
 * are thrown as BakeError.
 */
#include "tools/bake/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>

namespace scrapline::bake {

Bitmap Bitmap::load(const fs::path& png) {
    int width = 0, height = 0;
    // Asking for four channels makes stb convert other formats, so the buffer can be read as
    // pixels. The pointer frees it on every way out.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(png.c_str(), &width, &height, nullptr, sizeof(Pixel)), stbi_image_free);
    if (!data)
        throw BakeError("cannot read " + png.string());
    Bitmap bitmap(width, height);
    std::copy_n(reinterpret_cast<const Pixel*>(data.get()), bitmap._pixels.size(), bitmap._pixels.begin());
    return bitmap;
}

void Bitmap::save(const fs::path& png) const {
    std::string encoded;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 tells stb that the rows follow each other without gaps. The file is written
    // only after the encoding has succeeded.
    if (!stbi_write_png_to_func(append, &encoded, _width, _height, sizeof(Pixel), _pixels.data(), 0))
        throw BakeError("cannot encode " + png.string());
    writeFile(png, encoded);
}

Area Bitmap::visibleArea() const {
    // `right` and `bottom` lie one past the last visible pixel. A single one at (3, 5) gives {3,
    // 5, 1, 1}, and `right` stays 0 if there is none.
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cut(const Area& area) const {
    Bitmap result(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            result.at(x, y) = at(std::clamp(area.x + x, 0, _width - 1), std::clamp(area.y + y, 0, _height - 1));
    return result;
}

// Replaces pixels without blending or clipping, so the source must fit at this position.
void Bitmap::paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source._height; ++row)
        std::copy_n(&source.at(0, row), source._width, &at(x, y + row));
}

// Spreads in rings from all visible pixels at once, so the first colour to reach a pixel comes
// from a nearest one, counted in horizontal and vertical steps.
void Bitmap::bleed() {
    std::vector<bool> coloured(_pixels.size());
    std::vector<int> queue;
    for (size_t index = 0; index < _pixels.size(); ++index) {
        coloured[index] = _pixels[index].a > 0;
        if (coloured[index])
            queue.push_back(int(index));
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const int x = queue[next] % _width, y = queue[next] / _width;
        const Pixel colour = at(x, y);
        for (const auto& [nearX, nearY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            const int index = nearY * _width + nearX;
            if (nearX < 0 || nearX >= _width || nearY < 0 || nearY >= _height || coloured[index])
                continue;
            // Marked when queued, so no pixel is queued twice. Alpha stays 0.
            coloured[index] = true;
            _pixels[index] = {colour.r, colour.g, colour.b, 0};
            queue.push_back(index);
        }
    }
}

} // namespace scrapline::bake
