/*
 * Measures the baked WAV files themselves, as 16-bit stereo at 44100 Hz, for peak, loudness,
 * silent ends and a smooth loop. Samples stay interleaved, so neighbours of one channel lie
 * `channels` apart.
 */
#include "tools/bake/Support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace scrapline::bake {
namespace {

constexpr size_t wavHeaderBytes = 44;
constexpr int channels = 2;
constexpr int samplesPerSecond = 44100 * channels;

const fs::path sounds = fs::path(SCRAPLINE_BAKED) / "sound";

std::vector<double> readSamples(const fs::path& file) {
    const std::string bytes = readFile(file).substr(wavHeaderBytes);
    std::vector<int16_t> raw(bytes.size() / sizeof(int16_t));
    std::memcpy(raw.data(), bytes.data(), bytes.size());
    std::vector<double> samples;
    // Scales to -1 up to just under 1: -32768 gives -1 and 16384 gives 0.5.
    for (const int16_t sample : raw)
        samples.push_back(sample / 32768.0);
    return samples;
}

TEST(BakedSounds, AreAudibleHaveHeadroomAndEffectsEndInSilence) {
    const std::vector<fs::path> files = findFiles(sounds, ".wav");
    ASSERT_EQ(files.size(), 12u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename());
        const std::vector<double> samples = readSamples(file);
        double peak = 0, energy = 0;
        for (const double sample : samples) {
            peak = std::max(peak, std::abs(sample));
            energy += sample * sample;
        }
        // The mean of the squares in decibels; a steady 0.1 gives 10 * log10(0.01) = -20.
        const double decibels = 10 * std::log10(energy / double(samples.size()));
        EXPECT_LT(peak, 0.9);
        EXPECT_GT(decibels, -28);
        EXPECT_LT(decibels, -16);
        if (file.stem() != "BGM") {
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
        }
    }
}

TEST(BakedSounds, MusicIsLongAndRunsOnAcrossItsSeam) {
    const std::vector<double> music = readSamples(sounds / "BGM.wav");
    ASSERT_GT(music.size(), 45u * samplesPerSecond);
    for (int channel = 0; channel < channels; ++channel) {
        const size_t last = music.size() - channels + channel;
        double steepest = 0;
        // Looks at the last 88200 / 100 = 882 values, ten milliseconds, for the channel's largest
        // step. The jump from the last sample back to the first may be no larger, or the seam
        // would stand out from the music around it.
        for (size_t index = last; index > last - samplesPerSecond / 100; index -= channels)
            steepest = std::max(steepest, std::abs(music[index] - music[index - channels]));
        EXPECT_GT(steepest, 0) << "the music must not fall silent before it repeats";
        EXPECT_LE(std::abs(music[channel] - music[last]), steepest);
    }
}

} // namespace
} // namespace scrapline::bake
