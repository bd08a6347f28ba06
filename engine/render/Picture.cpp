#include "engine/render/Picture.h"

#include "engine/core/Resources.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>

namespace scrapline {

Picture Picture::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width * height))};
}

Picture Picture::readPng(const std::string& file) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(file.c_str(), &width, &height, nullptr, 4),
                                                          stbi_image_free);
    if (!bytes)
        return {};
    return {width, height, {bytes.get(), bytes.get() + 4 * static_cast<std::size_t>(width) * height}};
}

bool Picture::writePng(const std::string& file) const {
    std::string encoded;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    return !rgba.empty() && stbi_write_png_to_func(append, &encoded, width, height, 4, rgba.data(), 4 * width) &&
           writeFile(file, encoded);
}

} // namespace scrapline
