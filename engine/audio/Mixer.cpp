/*
 * Plays through SDL_mixer: sounds are decoded once and kept, and music is loaded anew for each
 * playing. `open` brings up the audio subsystem, then the device, then the voices, and the
 * destructor takes them down in reverse. Every volume sent to the device is a playback's own times
 * that of its group, so both factors are remembered here for when either changes.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <utility>

namespace scrapline {

namespace {

/// The rate of the baked sounds.
constexpr int samplesPerSecond = 44100;
constexpr int speakers = 2;
/// About 23 ms: less than a frame's delay.
constexpr int bufferSamples = 1024;

// Maps 0 to 1 onto SDL's whole steps from 0 to 128: 0.4 gives 51.2, rounded to 51.
int level(float volume) {
    return static_cast<int>(std::lround(clamp01(volume) * MIX_MAX_VOLUME));
}

// SDL counts the repeats after the first playing, and -1 repeats without end.
int repeats(const Playback& playback) {
    return playback.loop() ? -1 : 0;
}

void reportUnreadable(const AudioClip& clip) {
    Log::error(fmt::format(R"(The sound "{}" cannot be played: {})", clip.path, Mix_GetError()));
}

/// Runs `work` with standard error shut: the system's sound library fills it when there is no sound card.
template <class Work>
bool quietly(Work work) {
    // A second descriptor keeps the real standard error open, so that it can be put back after the
    // work.
    const int standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    const bool result = work();
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    return result;
}

bool openDevice() {
    return Mix_OpenAudioDevice(samplesPerSecond, AUDIO_S16SYS, speakers, bufferSamples, nullptr, 0) == 0;
}

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    const bool hasDriver = quietly([] { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; });
    if (!hasDriver || !quietly(openDevice)) {
        // The error text is read before the subsystem is shut down, which could replace it.
        Log::info(fmt::format("No sound device, so the game is silent: {}", SDL_GetError()));
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(voiceCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    stopMusic();
    // Voices must stop before their samples are freed; -1 means all of them.
    Mix_HaltChannel(-1);
    for (const auto& [clip, sound] : _sounds)
        Mix_FreeChunk(sound);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playSound(const Playback& playback) {
    Mix_Chunk* sound = decoded(*playback.clip());
    // Gives the first idle voice, or -1 when there is none. The sound is decoded before this, so
    // one that is left out is still ready for the next time.
    const int voice = Mix_GroupAvailable(-1);
    if (!sound || voice < 0)
        return;
    // The volume comes first: the device's thread may take the first samples at once.
    _voiceVolumes[voice] = playback.volume();
    Mix_Volume(voice, level(playback.volume() * _soundVolume));
    Mix_PlayChannel(voice, sound, repeats(playback));
}

void Mixer::playMusic(const Playback& playback, double fromSeconds) {
    stopMusic();
    _music = Mix_LoadMUS(playback.clip()->file.c_str());
    // Kept so that `volumes` can rescale the running piece.
    _pieceVolume = playback.volume();
    Mix_VolumeMusic(level(_pieceVolume * _musicVolume));
    // A whole second is sure to fall between two samples.
    if (!_music || Mix_FadeInMusicPos(_music, repeats(playback), 0, std::floor(fromSeconds)) != 0)
        reportUnreadable(*playback.clip());
}

std::optional<double> Mixer::musicSeconds() const {
    if (!_music || !Mix_PlayingMusic())
        return std::nullopt;
    const double seconds = Mix_GetMusicPosition(_music);
    // SDL reports -1 when it cannot tell the position, and a looping piece may be past its length.
    // Either way the music would resume from the beginning.
    return seconds > 0 && seconds < Mix_MusicDuration(_music) ? seconds : 0;
}

void Mixer::volumes(float music, float sound) {
    _musicVolume = music;
    _soundVolume = sound;
    Mix_VolumeMusic(level(_pieceVolume * music));
    for (int voice = 0; voice < voiceCount; ++voice)
        Mix_Volume(voice, level(_voiceVolumes[voice] * sound));
}

Mix_Chunk* Mixer::decoded(const AudioClip& clip) {
    // The key is the clip's address, so a clip must stay in place as long as the mixer lives. A
    // failed load leaves its null entry behind and is not tried again.
    const auto [entry, isNew] = _sounds.try_emplace(&clip);
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.file.c_str());
        if (!entry->second)
            reportUnreadable(clip);
    }
    return entry->second;
}

void Mixer::stopMusic() {
    if (!_music)
        return;
    // Taking the pointer out while freeing leaves null, so a second call does nothing.
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(_music, nullptr));
}

} // namespace scrapline
