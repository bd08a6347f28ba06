// How long the reading of a damaged player record takes where every other name in it is damaged in one byte, beside
// one of the same size whose names are all whole and one of bytes that hold no name.

#include "data/SavedText.h"
#include "engine/platform/Prefs.h"
#include "tools/fuzz/SavedTexts.h"

#include <fmt/core.h>

#include <chrono>
#include <random>

namespace {

using scrapline::Json;

double secondsToRead(const std::string& text, const Json& written) {
    scrapline::Prefs::setString("UserData", text);
    const auto begin = std::chrono::steady_clock::now();
    const bool whole = scrapline::SavedText::read("UserData", written)->whole();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begin;
    return whole ? -1 : taken.count();
}

/// A text of `size` bytes, from a first byte that is no JSON, of members whose every `damagedEvery`-th name has one
/// byte damaged; with 0, of no names at all.
std::string namesText(const Json& written, std::size_t size, int damagedEvery) {
    std::string text = "x";
    std::mt19937 random(1);
    for (std::size_t member = 0; text.size() < size; ++member) {
        const auto& [name, value] = written.members()[member % written.members().size()];
        std::string head = fmt::format(R"(,"{}":)", name);
        if (damagedEvery == 0)
            for (char& c : head)
                c = static_cast<char>('a' + random() % 26);
        else if (member % damagedEvery == 0)
            head[2] = '#';
        text += head + "1";
    }
    return text;
}

} // namespace

int main() {
    std::mt19937 random(0);
    const Json written = scrapline::fuzz::write(scrapline::fuzz::shapes().front(), random, false, false).json;
    for (const std::size_t size : {1000000, 3000000}) {
        fmt::print("{} MB: alternating exact and damaged names {:.3f} s, exact names {:.3f} s, no names {:.3f} s\n",
                   size / 1000000, secondsToRead(namesText(written, size, 2), written),
                   secondsToRead(namesText(written, size, size), written),
                   secondsToRead(namesText(written, size, 0), written));
    }
}
