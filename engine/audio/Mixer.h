#pragma once

#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace scrapline {

/// The open sound device: one streamed piece of music and a fixed number of voices. For engine/audio/ only.
class Mixer {
public:
    /// Null, with a note in the log, when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Left out when every voice is busy.
    void playSound(const Playback& playback);
    void playMusic(const Playback& playback, double fromSeconds);
    /// How far the music has got; nothing when none is playing.
    std::optional<double> musicSeconds() const;
    /// Both multiply the playbacks' own volumes.
    void volumes(float music, float sound);

private:
    static constexpr int voiceCount = 24;

    Mixer() = default;
    Mix_Chunk* decoded(const AudioClip& clip);
    void stopMusic();

    /// Null for a file that could not be read, so that it is reported once.
    std::map<const AudioClip*, Mix_Chunk*> _sounds;
    std::array<float, voiceCount> _voiceVolumes{};
    Mix_Music* _music = nullptr;
    float _pieceVolume = 1, _musicVolume = 1, _soundVolume = 1;
};

} // namespace scrapline
