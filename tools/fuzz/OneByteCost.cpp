// What one damaged byte costs: over every byte of texts of the game's shapes, in each spacing, one byte changed in
// place, one inserted and one taken out, how many members the reading loses, on average and at most.

#include "data/SavedText.h"
#include "engine/platform/Prefs.h"
#include "tools/fuzz/SavedTexts.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string_view>

namespace {

using namespace scrapline;
using namespace scrapline::fuzz;

struct Cost {
    long damages = 0, lost = 0, most = 0, members = 0;
    std::string worst;
};

/// How many of the members of `sound` the reading of `text` does not give back.
long lostOf(const Shape& shape, const Written& sound, const Json& written, const std::string& text) {
    Prefs::setString(shape.key, text);
    std::optional<SavedText> saved = SavedText::read(shape.key, written);
    if (!saved)
        return static_cast<long>(sound.spans.size());
    long kept = 0;
    for (const auto& [holder, row, object] : readBack(shape, *saved))
        for (const auto& [path, span] : sound.spans)
            if (path.starts_with(fmt::format("{}/{}/", holder, row)) && object.find(path.substr(path.rfind('/') + 1)))
                ++kept;
    return static_cast<long>(sound.spans.size()) - kept;
}

} // namespace

int main() {
    constexpr std::string_view bytes = R"(x"}{,:)";
    std::map<std::string, Cost> costs;
    for (const Shape& shape : shapes()) {
        std::mt19937 firstValues(0);
        const Json written = write(shape, firstValues, false, false).json;
        for (const int spacing : {0, 1, 3}) {
            std::mt19937 random(static_cast<unsigned>(spacing + 1));
            const Written sound = write(shape, random, (spacing & 1) != 0, (spacing & 2) != 0);
            const auto count = [&](const std::string& kind, const std::string& text) {
                Cost& cost = costs[fmt::format("{:<17} {}", shape.key, kind)];
                const long lost = lostOf(shape, sound, written, text);
                ++cost.damages;
                cost.lost += lost;
                if (lost > cost.most)
                    cost.worst = text;
                cost.most = std::max(cost.most, lost);
                cost.members += static_cast<long>(sound.spans.size());
            };
            for (std::size_t at = 0; at < sound.text.size(); ++at) {
                for (const char byte : bytes) {
                    if (sound.text[at] != byte)
                        count("changed in place", std::string(sound.text).replace(at, 1, 1, byte));
                    count("inserted", std::string(sound.text).insert(at, 1, byte));
                }
                count("taken out", std::string(sound.text).erase(at, 1));
            }
        }
    }
    for (const auto& [kind, cost] : costs) {
        // With WORST set, each line follows the start of a text that cost the most.
        if (std::getenv("WORST") != nullptr)
            fmt::print("{:?}\n", cost.worst.substr(0, 120));
        fmt::print("{}: {} damages, {:.2f} members lost on average, {} at most, of {:.1f}\n", kind, cost.damages,
                   static_cast<double>(cost.lost) / static_cast<double>(cost.damages), cost.most,
                   static_cast<double>(cost.members) / static_cast<double>(cost.damages));
    }
}
