/*
 * Synthesises each score, encodes the result in memory as a 16-bit stereo WAV and writes it below
 * the baked folder, one parallel job for each score.
 */
#include "tools/bake/SoundBake.h"

#include "tools/bake/Synth.h"

#include <cmath>
#include <cstdint>

namespace scrapline::bake {
namespace {

std::string encodeWav(const Stereo& sound) {
    constexpr int channels = 2, sampleBytes = 2, frameBytes = channels * sampleBytes;
    constexpr int headerBytesAfterSize = 36, formatBytes = 16, plainSamples = 1;
    std::string wav;
    // Appends the lowest byte first, as WAV demands, whatever the machine's own order.
    const auto put = [&](long value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            wav += char(value >> (8 * byte));
    };
    const long dataBytes = std::ssize(sound[0]) * frameBytes;
    wav += "RIFF";
    // This size leaves out the eight bytes up to and including itself.
    put(headerBytesAfterSize + dataBytes, 4);
    wav += "WAVEfmt ";
    put(formatBytes, 4);
    put(plainSamples, 2);
    put(channels, 2);
    put(sampleRate, 4);
    put(sampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(8 * sampleBytes, 2);
    wav += "data";
    put(dataBytes, 4);
    // The channels alternate within each frame. Samples must lie between -1 and 1, as larger ones
    // would lose their upper bits; a peak of at most 0 decibels ensures that.
    for (size_t frame = 0; frame < sound[0].size(); ++frame)
        for (const std::vector<float>& channel : sound)
            put(std::lround(channel[frame] * INT16_MAX), sampleBytes);
    return wav;
}

} // namespace

void bakeSounds(const Folders& folders) {
    const std::vector<fs::path> scores = findFiles(folders.resources, ".score");
    inParallel(scores.size(), [&](size_t index) {
        const fs::path wav = scores[index].lexically_relative(folders.resources).replace_extension(".wav");
        writeFile(folders.baked / wav, encodeWav(synthesise(Score::read(scores[index]))));
    });
}

} // namespace scrapline::bake
