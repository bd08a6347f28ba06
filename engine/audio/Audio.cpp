/*
 * Queues the playbacks that a frame starts and hands them to the mixer in `update`, so that they
 * can still be changed in between. The mixer exists only while the device is open. Volumes, the
 * latest music and its position are kept here instead, so they outlive a mixer closed for a pause
 * and are given to the next one.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

#include <fmt/core.h>

namespace scrapline {

Audio::Audio(bool openDevice) {
    if (openDevice)
        openMixer();
}

Audio::~Audio() = default;

const AudioClip* Audio::load(std::string_view path) {
    auto& clips = current()._clips;
    if (const auto known = clips.find(path); known != clips.end())
        return &known->second;

    const std::optional<std::string> file = Resources::locate(fmt::format("{}.wav", path));
    if (!file) {
        Log::error(fmt::format(R"(There is no sound "{}")", path));
        return nullptr;
    }
    // Map entries do not move, so the pointer holds while more clips are added.
    return &clips.emplace(path, AudioClip{std::string(path), *file}).first->second;
}

std::shared_ptr<Playback> Audio::play(const AudioClip* clip, AudioChannel channel, float volume) {
    auto playback = std::make_shared<Playback>(clip, channel, volume);
    if (!clip)
        return playback;
    Audio& audio = current();
    // Without a device now or after a pause, nothing would take the playback from the queue to
    // sound it, but `onPlay` is still told.
    if (audio._mixer || audio._closedForPause)
        audio._starting.push_back(playback);
    if (audio.onPlay)
        audio.onPlay(*playback);
    return playback;
}

void Audio::globalVolume(float volume) {
    current().setVolume(current()._globalVolume, volume);
}

void Audio::musicVolume(float volume) {
    current().setVolume(current()._musicVolume, volume);
}

void Audio::soundVolume(float volume) {
    current().setVolume(current()._soundVolume, volume);
}

void Audio::setVolume(float& setting, float volume) {
    setting = clamp01(volume);
    if (_mixer)
        _mixer->volumes(_globalVolume * _musicVolume, _globalVolume * _soundVolume);
}

void Audio::pause(bool paused) {
    // An open device is fed silence all the time, so it is closed.
    if (paused && _mixer) {
        const std::optional<double> seconds = _mixer->musicSeconds();
        // Music that has run out is forgotten, or it would start again after the pause.
        if (!seconds)
            _music.reset();
        _musicSeconds = seconds.value_or(0);
        _mixer.reset();
        // Set only if a device was really closed, so that ending a pause opens none in a game that
        // runs without one.
        _closedForPause = true;
    } else if (!paused && std::exchange(_closedForPause, false)) {
        openMixer();
        if (_mixer && _music)
            _mixer->playMusic(*_music, _musicSeconds);
    }
}

void Audio::update() {
    for (const auto& playback : _starting) {
        // During a pause new music is remembered and begins afterwards, while sounds are dropped.
        if (playback->channel() == AudioChannel::Music) {
            _music = playback;
            _musicSeconds = 0;
            if (_mixer)
                _mixer->playMusic(*playback, 0);
        } else if (_mixer) {
            _mixer->playSound(*playback);
        }
    }
    _starting.clear();
}

void Audio::openMixer() {
    _mixer = Mixer::open();
    // Storing the setting onto itself passes the kept volumes to the new mixer, which starts with
    // its own at 1.
    setVolume(_globalVolume, _globalVolume);
}

} // namespace scrapline
