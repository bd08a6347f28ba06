/*
 * Looks up the baking step named by the first argument and runs it on the three folders after it;
 * a wrong count or unknown name exits with 2, an exception with 1.
 */
#include "tools/bake/PictureBake.h"
#include "tools/bake/SoundBake.h"

#include <fmt/core.h>

#include <map>

int main(int argc, char** argv) {
    using namespace scrapline::bake;
    const std::map<std::string, void (*)(const Folders&)> steps{{"pictures", bakePictures}, {"sounds", bakeSounds}};
    if (argc != 5 || !steps.contains(argv[1])) {
        fmt::print(stderr, "usage: bake pictures|sounds <resources folder> <baked folder> <cache folder>\n");
        return 2;
    }
    try {
        steps.at(argv[1])({argv[2], argv[3], argv[4]});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
