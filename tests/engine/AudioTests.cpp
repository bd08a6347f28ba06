/*
 * Plays short made-up sounds through the engine and judges the result from the raw samples that
 * SDL's disk driver writes to a file. The fixture picks the driver in configure(), steadySound()
 * makes a WAV resource of constant level, and levelsHeard() polls the growing output until the
 * expected number of levels has been reached and the last one holds. Each volume change must be
 * heard before the next is made, so calls to levelsHeard() also pace the tests. The last test
 * swaps the driver for one that does not exist and checks calls and log instead of sound.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace scrapline {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The sound device is a file, and each test sound holds one level, so the output says what is playing and how loud.
class AudioTest : public EngineTest {
protected:
    static constexpr int bytesPerSample = 2, samplesPerSecond = 44100;

    // Reads `driver` anew at each start, so a test can change it and call restart() to get another
    // device.
    void configure(EngineSettings& settings) override {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", outputFile().c_str(), 1);
        // Milliseconds that SDL waits between two buffers, in place of the time that a buffer
        // would take to sound.
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        settings.sound = true;
    }

    // Builds a mono 16-bit PCM file in memory. The level has to fit a signed 16-bit sample.
    const AudioClip* steadySound(const std::string& path, int level, int samples) {
        std::string wav;
        // Appends the tag and then each value in its given number of bytes, lowest byte first, as
        // WAV wants it: {44100, 4} becomes 44 AC 00 00.
        const auto put = [&wav](std::string_view tag, std::initializer_list<std::pair<int, int>> valuesAndSizes) {
            wav += tag;
            for (const auto& [value, size] : valuesAndSizes)
                for (int byte = 0; byte < size; ++byte)
                    wav += static_cast<char>(value >> 8 * byte);
        };
        // Counts all that follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
        // data chunk's header, then the samples.
        put("RIFF", {{36 + samples * bytesPerSample, 4}});
        put("WAVEfmt ", {{16, 4},
                         {1, 2},
                         {1, 2},
                         {samplesPerSecond, 4},
                         {samplesPerSecond * bytesPerSample, 4},
                         {bytesPerSample, 2},
                         {16, 2}});
        put("data", {{samples * bytesPerSample, 4}});
        for (int i = 0; i < samples; ++i)
            put("", {{level, bytesPerSample}});
        writeResource(path + ".wav", wav);
        return Audio::load(path);
    }

    std::string outputFile() const { return folder.path() + "/output.raw"; }

    /// The levels that the device has played, in order and rounded to hundreds, once there are `count` of them and the
    /// last has lasted several times as long as a test sound.
    std::vector<int> levelsHeard(std::size_t count) const {
        // In samples and in attempts. 20,000 samples are over 13 runs of a 1500-sample sound, and
        // 2000 attempts of 5 ms give up after some ten seconds, returning what was heard so that
        // the caller's matcher fails.
        constexpr int goodWhile = 20'000, patience = 2000;
        std::vector<int> levels;
        int lasted = 0;
        for (int attempt = 0; attempt < patience && (levels.size() < count || lasted < goodWhile); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::string bytes = readFile(outputFile()).value_or("");
            // The whole file is read again at each attempt, so the list starts over too. Its first
            // entry is 0 even if sound begins at once.
            levels = {0};
            // Half a sample at the end, from a write still under way, is left for the next
            // attempt.
            for (std::size_t at = 0; at + bytesPerSample <= bytes.size(); at += bytesPerSample, ++lasted) {
                std::int16_t sample = 0;
                std::memcpy(&sample, &bytes[at], bytesPerSample);
                // Takes up small errors of mixing: 3996 becomes 4046 / 100 * 100 = 4000.
                if (const int rounded = (sample + 50) / 100 * 100; rounded != levels.back()) {
                    levels.push_back(rounded);
                    lasted = 0;
                }
            }
        }
        return levels;
    }

    const char* driver = "disk";
};

TEST_F(AudioTest, MusicLoopsWithoutAGapWhileSoundsMixInAndVolumesApply) {
    Audio::play(steadySound("sound/Hum", 8000, 1500), AudioChannel::Music, 0.5f)->loop(true);
    frames();
    // 8000 at half volume. A gap between two loops would show as a further 0 in the list.
    EXPECT_THAT(levelsHeard(2), ElementsAre(0, 4000));

    Audio::musicVolume(0.5f);
    levelsHeard(3);
    Audio::soundVolume(0.25f);
    // 4000 * 0.25 = 1000 on top of the music's 2000 gives 3000, until the beep's 1500 samples are
    // over.
    Audio::play(steadySound("sound/Beep", 4000, 1500), AudioChannel::Sound, 1);
    frames();
    levelsHeard(5);
    Audio::globalVolume(0);
    EXPECT_THAT(levelsHeard(6), ElementsAre(0, 4000, 2000, 3000, 2000, 0));
}

TEST_F(AudioTest, APauseClosesTheDeviceAndTheMusicComesBackAtItsVolume) {
    Audio::globalVolume(0.5f);
    Audio::play(steadySound("sound/Hum", 8000, 1500), AudioChannel::Music, 1)->loop(true);
    frames();
    levelsHeard(2);

    engine->pause();
    // A device still open would go on writing to the removed file, and no new one would appear
    // under this name.
    ASSERT_EQ(std::remove(outputFile().c_str()), 0);
    engine->resume();
    EXPECT_THAT(levelsHeard(2), ElementsAre(0, 4000));
}

TEST_F(AudioTest, WithoutADeviceEverythingWorksSilently) {
    driver = "none";
    restart();
    EXPECT_THAT(log.takeNotes(), Contains(HasSubstr("No sound device")));

    std::vector<std::string> played;
    Audio::current().onPlay = [&](const Playback& playback) { played.push_back(playback.clip()->path); };
    Audio::play(steadySound("sound/Beep", 4000, 10), AudioChannel::Interface, 1);
    // The chained call needs a playback even where the clip is missing, though onPlay hears
    // nothing of it.
    Audio::play(Audio::load("sound/Missing"), AudioChannel::Music, 1)->loop(true);
    engine->pause();
    engine->resume();
    frames();
    EXPECT_THAT(played, ElementsAre("sound/Beep"));
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("sound/Missing")));
}

} // namespace
} // namespace scrapline
